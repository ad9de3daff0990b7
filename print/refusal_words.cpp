// SPDX-License-Identifier: MIT
#include "print/refusal_words.h"

#include "base/decimal_text.h"
#include "book/book_font.h"
#include "book/book_rules.h"

namespace {

PrintField FieldOf(BookSetting setting) {
  switch (setting) {
    case BookSetting::None:
      return PrintField::None;
    case BookSetting::Sizes:
      return PrintField::Sizes;
    case BookSetting::Paper:
      return PrintField::Paper;
    case BookSetting::Orientation:
      return PrintField::Orientation;
    case BookSetting::PerPage:
      return PrintField::PerPage;
    case BookSetting::AnswersPerPage:
      return PrintField::AnswersPerPage;
    case BookSetting::Title:
      return PrintField::Title;
    case BookSetting::Author:
      return PrintField::Author;
    case BookSetting::Margin:
      return PrintField::Margin;
    case BookSetting::TwoSided:
      return PrintField::TwoSided;
    case BookSetting::Gutter:
      return PrintField::Gutter;
    case BookSetting::NameLine:
      return PrintField::NameLine;
  }
  return PrintField::None;
}

QString Number(double value) { return QString::fromStdString(DecimalText(value)); }

QString Points(double points) { return QString::number(static_cast<int>(points)); }

QString MazesAPage(BookSetting setting) {
  return setting == BookSetting::AnswersPerPage ? QStringLiteral("1ページの答え")
                                                : QStringLiteral("1ページの迷路");
}

// The words of the rule; every message names what to change.
QString Words(const BookRefusal& r) {
  switch (r.rule) {
    case BookRule::PaperSideNotAboveZero:
      return QStringLiteral("用紙の幅と高さは 0 mm より大きくしてください。");
    case BookRule::PaperSideTooLong:
      return QStringLiteral("用紙の辺は %1 mm までにしてください。").arg(Number(r.limit));
    case BookRule::NotMazesAPage:
      return QStringLiteral("%1は 1・2・4・6・9 から選んでください。").arg(MazesAPage(r.setting));
    case BookRule::NegativeMillimetres:
      return QStringLiteral("%1は 0 mm 以上にしてください。")
          .arg(r.setting == BookSetting::Gutter ? QStringLiteral("とじしろ")
                                                : QStringLiteral("余白"));
    case BookRule::MarginsLeaveTooLittle:
      return QStringLiteral("余白 %1 mm%2 では、用紙の%3 %4 mm に %5 mm も残りません。%6")
          .arg(Number(r.margin),
               r.gutter > 0 ? QStringLiteral("ととじしろ %1 mm").arg(Number(r.gutter)) : QString(),
               r.height ? QStringLiteral("高さ") : QStringLiteral("幅"), Number(r.length),
               Number(r.limit),
               r.gutter > 0
                   ? QStringLiteral("余白かとじしろを小さくするか、大きな用紙にしてください。")
                   : QStringLiteral("余白を小さくするか、大きな用紙にしてください。"));
    case BookRule::TooManyCells:
      return QStringLiteral("%1×%2 マスは大きすぎます。迷路は %3 マスまでです。")
          .arg(r.size.columns)
          .arg(r.size.rows)
          .arg(static_cast<qlonglong>(r.limit));
    case BookRule::FontMissing:
      return QStringLiteral(
                 "本の文字 %1 がインストールされていません"
                 "（Debian のパッケージ fonts-ipafont-gothic）。")
          .arg(QString::fromLatin1(kBookFontName));
    case BookRule::TitleNotShown:
      return QStringLiteral("題名の %1 は印刷できない文字です。")
          .arg(QString::fromStdString(r.characters));
    case BookRule::TitleDoesNotFit:
      return QStringLiteral(
                 "題名が %1 ポイントでもページに入りません。短い題名か、大きな用紙に"
                 "してください。")
          .arg(Points(r.limit));
    case BookRule::NoRoomBelowHeadings:
      return QStringLiteral(
                 "%1が %2 では見出しの下に迷路が入りません。数を減らすか、大きな用紙か"
                 "小さな余白にしてください。")
          .arg(MazesAPage(r.setting))
          .arg(r.mazes);
    case BookRule::HeadingsDoNotFit:
      return QStringLiteral(
                 "%1が %2 では見出しが %3 ポイントでも入りません。数を減らすか、大きな"
                 "用紙か小さな余白にしてください。")
          .arg(MazesAPage(r.setting))
          .arg(r.mazes)
          .arg(Points(r.limit));
    case BookRule::PageTextDoesNotFit:
      return QStringLiteral(
                 "ページ番号や名前欄が %1 ポイントでも入りません。大きな用紙か小さな"
                 "余白にしてください。")
          .arg(Points(r.limit));
  }
  return {};
}

}  // namespace

FieldRefusal InFieldNames(const BookRefusal& refusal) {
  return {FieldOf(refusal.setting), Words(refusal)};
}
