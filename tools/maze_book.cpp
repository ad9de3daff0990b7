// SPDX-License-Identifier: MIT
#include "tools/maze_book.h"

#include <memory>
#include <set>
#include <utility>

#include "base/message_dlg.h"
#include "book/puzzle_book.h"
#include "model/new_maze.h"
#include "model/quarn.h"
#include "model/random_source.h"

namespace {

// Passes each message to the presenter it replaces the first time only, while it lives.
class MessagesOnce {
 public:
  MessagesOnce()
      : previous_(SetMessageDlgPresenter([this](const MessageDlgRequest& request) {
          if (!shown_.insert(request.text).second) return static_cast<int>(mrOk);
          return previous_ ? previous_(request) : static_cast<int>(mrOk);
        })) {}
  ~MessagesOnce() { SetMessageDlgPresenter(std::move(previous_)); }
  MessagesOnce(const MessagesOnce&) = delete;
  MessagesOnce& operator=(const MessagesOnce&) = delete;

 private:
  MessageDlgPresenter previous_;
  std::set<std::string> shown_;
};

// Builds the book's mazes in order from the start state and hands each, complete, to use. The
// mazes before the first are built unseen as New builds them, at the first size, so that the
// random source stands where it would.
template <typename Use>
void ForEachBookMaze(const BookOptions& book, MazeSize firstSize, int first, int count, Use use) {
  ResetRandomSource();
  std::unique_ptr<quarn> maze;
  if (first > 1) {
    const MazeSize size = BookMazeSize(firstSize, book.to, 0, count);
    maze = std::make_unique<quarn>(size.columns, size.rows);
    for (int k = 1; k < first; ++k) BuildNewMaze(*maze);
  }
  for (int k = 0; k < count; ++k) {
    const MazeSize size = BookMazeSize(firstSize, book.to, k, count);
    if (!maze || book.to) {
      maze.reset();  // the last grid is given up before the next is made
      maze = std::make_unique<quarn>(size.columns, size.rows);
    }
    BuildNewMaze(*maze);  // on a grid kept from the last maze, as the New command does
    use(*maze);
  }
}

}  // namespace

BookContents MazeBookContents(const BookOptions& book, MazeSize firstSize, int first, int count) {
  const MazeSize from = BookMazeSize(firstSize, book.to, 0, count);
  const MazeSize to = BookMazeSize(firstSize, book.to, count - 1, count);
  const MazeSize largest = LargestBookMaze(firstSize, book.to, count);
  return {.count = count,
          .first = first,
          .firstColumns = from.columns,
          .firstRows = from.rows,
          .lastColumns = to.columns,
          .lastRows = to.rows,
          .largestColumns = largest.columns,
          .largestRows = largest.rows};
}

void WriteMazeBook(const std::string& path, const BookOptions& book, MazeSize firstSize, int first,
                   int count, const PictureSheet& pictures) {
  PuzzleBook pdf(path, book.settings, pictures, MazeBookContents(book, firstSize, first, count));
  MessagesOnce warnings;
  ForEachBookMaze(book, firstSize, first, count, [&](quarn& maze) { pdf.AddPuzzle(maze); });
  ForEachBookMaze(book, firstSize, first, count, [&](quarn& maze) {
    maze.Solve();
    pdf.AddAnswer(maze);
  });
  pdf.Finish();
}
