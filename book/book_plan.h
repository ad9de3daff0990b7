// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "book/book_contents.h"
#include "book/book_layout.h"
#include "book/book_request.h"
#include "book/book_rules.h"
#include "book/book_sequence.h"
#include "book/book_type.h"

// A book planned once from its request and judged by every rule: its pages (paper turned, mazes
// a page), which page holds what, the sizes its text is set in, and its outline. Pages count
// from 1.

// The least resolution of the mazes' pictures as printed, in pixels an inch.
constexpr double kPrintPpi = 300;

// A cell printed narrower than a pencil line, in millimetres, is hard to follow with a pencil; a
// maze whose picture is less than kSmallestPicture across is a speck nobody can solve.
constexpr double kPencilLine = 2;
constexpr double kSmallestPicture = 10;

// A print shop may cut into art this near the paper's edge, in millimetres.
constexpr double kTrimSafety = 3;

// The inner margin (margin and gutter) a print-on-demand binding asks for, in millimetres, for a
// book of up to `pages` pages.
struct BindingMargin {
  int pages;
  double margin;
};
extern const std::vector<BindingMargin> kBindingMargins;

enum class BookPageKind { Title, Puzzles, Answers, Blank };

// An entry of the book's outline: its title (UTF-8) and its page.
struct BookOutlineEntry {
  std::string title;
  int page = 1;
};

class BookPlan {
 public:
  const BookRequest request;
  const BookContents contents;
  const BookPages pages;
  const PageLayout puzzleLayout;
  const PageLayout answerLayout;
  const BookSequence sequence;
  const BookType type;

  int PageCount() const { return sequence.pageCount; }
  BookPageKind KindOf(int page) const;
  // The pages of each kind, in order: puzzles and answers may be printed apart.
  std::vector<int> PagesOf(BookPageKind kind) const;
  // The mazes on a page of puzzles or answers, k from 0: [first, first + count).
  struct Mazes {
    int first = 0;
    int count = 0;
  };
  Mazes MazesOn(int page) const;
  // The title page, 迷路 and 答え (in the book's words; 答え when the book has answers).
  std::vector<BookOutlineEntry> Outline() const;
  // The layouts of the book's pages of mazes: the puzzles', and the answers' when it has them.
  std::vector<const PageLayout*> Layouts() const;
  // The smallest cell of the book's mazes, puzzles and answers, in millimetres.
  double SmallestCell() const;
  // What the book is warned of, in order: cells narrower than a pencil line, a trim turned, art
  // near the trim, a gutter too narrow for the binding.
  std::vector<BookWarning> Warnings() const;

 private:
  friend std::variant<BookPlan, BookRefusal> PlanBook(const BookRequest& request);
  BookPlan(const BookRequest& request, const BookContents& contents, const BookPages& pages,
           const BookSequence& sequence, const BookType& type);
};

// What the book of the request holds: the sizes of its first, last and largest maze.
BookContents ContentsOf(const BookRequest& request);

// The book's plan, or the first rule it breaks: the request's (CheckBookRequest), then its text's
// (a title the font cannot show or that does not fit its page, mazes that would print as specks,
// headings that do not fit their slots). Needs the program's Gui application for
// the font (FontMissing without it); throws EOutOfMemory when the font cannot be looked up for
// want of memory.
std::variant<BookPlan, BookRefusal> PlanBook(const BookRequest& request);
