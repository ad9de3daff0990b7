// SPDX-License-Identifier: MIT
#include "book/title_block.h"

#include "book/book_words.h"

namespace {

// For example, 20 columns and 15 rows give "20 × 15".
QString SizeText(int columns, int rows) { return QStringLiteral("%1 × %2").arg(columns).arg(rows); }

// 迷路 n 問: how many mazes.
QString ContentsCount(const BookSettings& settings, const BookContents& contents) {
  const BookWords& words = BookWordsIn(settings.kana);
  return QStringLiteral("%1 %2 %3")
      .arg(QString::fromUtf8(words.maze))
      .arg(contents.count)
      .arg(QString::fromUtf8(words.mazes));
}

// C × R マス, or the first and the last size.
QString ContentsSizes(const BookSettings&, const BookContents& contents) {
  // One size when the first and last agree; 10 × 10 up to 30 × 20 gives "10 × 10 〜 30 × 20 マス".
  QString sizes = SizeText(contents.firstColumns, contents.firstRows);
  if (contents.lastColumns != contents.firstColumns || contents.lastRows != contents.firstRows) {
    sizes += QStringLiteral(" 〜 ") + SizeText(contents.lastColumns, contents.lastRows);
  }
  return sizes + QStringLiteral(" マス");
}

}  // namespace

// Only the title is a setting's own text, wrapped in the upper place and taking all of it (share
// 0). The two made lines each take a quarter of the lower place and are set in one size together.
// Paper is named when they do not fit, since only a larger paper gives them room.
const std::vector<TitleLine> kTitleBlock = {
    {.given = &BookSettings::title,
     .setting = BookSetting::Title,
     .place = TitlePlace::Upper,
     .points = 32,
     .share = 0,
     .wrapped = true},
    {.made = ContentsCount,
     .setting = BookSetting::Paper,
     .place = TitlePlace::Lower,
     .points = 16,
     .share = 0.25,
     .wrapped = false},
    {.made = ContentsSizes,
     .setting = BookSetting::Paper,
     .place = TitlePlace::Lower,
     .points = 16,
     .share = 0.25,
     .wrapped = false},
};

// Upper reads the layout's TitleArea, Lower its ContentsArea.
BookBox TitlePlaceArea(const PageLayout& layout, TitlePlace place) {
  return place == TitlePlace::Upper ? layout.TitleArea() : layout.ContentsArea();
}

QString TitleLine::Text(const BookSettings& settings, const BookContents& contents) const {
  // given is tested first, so a row that sets both reads the setting and made is not called.
  return given ? QString::fromStdString(settings.*given) : made(settings, contents);
}

bool TitleLine::Fitted(const BookSettings& settings, bool titlePage) const {
  // A made line is always fitted. A given line is fitted only on a title page and when its setting
  // is not empty, so an empty title takes no room.
  return !given || (titlePage && !(settings.*given).empty());
}
