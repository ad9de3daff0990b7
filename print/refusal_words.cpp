// SPDX-License-Identifier: MIT
#include "print/refusal_words.h"

#include "base/decimal_text.h"
#include "book/book_font.h"
#include "book/book_rules.h"

#include <QStringList>
#include <cmath>

namespace {

PrintField FieldOf(BookSetting setting) {
  switch (setting) {
    case BookSetting::None: return PrintField::None;
    case BookSetting::Sizes: return PrintField::Sizes;
    case BookSetting::Paper: return PrintField::Paper;
    case BookSetting::Orientation: return PrintField::Orientation;
    case BookSetting::PerPage: return PrintField::PerPage;
    case BookSetting::AnswersPerPage: return PrintField::AnswersPerPage;
    case BookSetting::Title: return PrintField::Title;
    case BookSetting::Author: return PrintField::Author;
    case BookSetting::Margin: return PrintField::Margin;
    case BookSetting::TwoSided: return PrintField::TwoSided;
    case BookSetting::Gutter: return PrintField::Gutter;
    case BookSetting::NameLine: return PrintField::NameLine;
    case BookSetting::Kana: return PrintField::None;
    case BookSetting::NoAnswers: return PrintField::AnswersPerPage;
    case BookSetting::Grayscale: return PrintField::None;
  }
  return PrintField::None;
}

QString Number(double value) { return QString::fromStdString(DecimalText(value)); }

QString Points(double points) { return QString::number(static_cast<int>(points)); }

QString MazesAPage(BookSetting setting) {
  return setting == BookSetting::AnswersPerPage ? QStringLiteral("1ページの答え")
                                                : QStringLiteral("1ページの迷路");
}

// What gives a maze more room, and only what would help: fewer mazes a page when there are
// several, a smaller margin when there is one.
QString MoreRoom(int mazes, double margin) {
  QStringList ways;
  if (mazes > 1) ways << QStringLiteral("数を減らす");
  ways << QStringLiteral("大きな用紙にする");
  if (margin > 0) ways << QStringLiteral("余白を小さくする");
  return ways.join(QStringLiteral("か、")) + QStringLiteral("と入ります。");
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
               r.gutter > 0 ? QStringLiteral("余白かとじしろを小さくするか、大きな用紙にしてください。")
                            : QStringLiteral("余白を小さくするか、大きな用紙にしてください。"));
    case BookRule::TooManyCells:
      return QStringLiteral("%1×%2 マスは大きすぎます。迷路は %3 マスまでです。")
          .arg(r.size.columns)
          .arg(r.size.rows)
          .arg(static_cast<qlonglong>(r.limit));
    case BookRule::FontMissing:
      return QStringLiteral("本の文字 %1 がインストールされていません"
                            "（Debian のパッケージ fonts-ipafont-gothic）。")
          .arg(QString::fromLatin1(kBookFontName));
    case BookRule::PicturesTooLarge:
      return QStringLiteral("%1×%2 マスの迷路は、このデザイン（マス %3 ピクセル）では絵が大きすぎます。"
                            "%4 マスまでの迷路か、マスの小さいデザインにしてください。")
          .arg(r.size.columns)
          .arg(r.size.rows)
          .arg(r.tileSize)
          .arg(static_cast<qlonglong>(r.limit));
    case BookRule::TextNotShown:
      return QStringLiteral("%1の %2 は印刷できない文字です。")
          .arg(r.setting == BookSetting::Author ? QStringLiteral("作者") : QStringLiteral("題名"),
               QString::fromStdString(r.characters));
    case BookRule::TextOnlySpaces:
      return QStringLiteral("%1が空白だけです。文字を入れるか、空にしてください。")
          .arg(r.setting == BookSetting::Author ? QStringLiteral("作者") : QStringLiteral("題名"));
    case BookRule::TitleDoesNotFit:
      return QStringLiteral("題名が %1 ポイントでもページに入りません。短い題名か、大きな用紙に"
                            "してください。")
          .arg(Points(r.limit));
    case BookRule::MazesTooSmall:
      return QStringLiteral("%1が %2 では迷路が %3 mm にしかならず、%4 mm に足りません。%5")
          .arg(MazesAPage(r.setting))
          .arg(r.mazes)
          .arg(Number(r.length), Number(r.limit), MoreRoom(r.mazes, r.margin));
    case BookRule::HeadingsDoNotFit:
      return QStringLiteral("%1が %2 では見出しが %3 ポイントでも入りません。%4")
          .arg(MazesAPage(r.setting))
          .arg(r.mazes)
          .arg(Points(r.limit), MoreRoom(r.mazes, r.margin));
    case BookRule::PageTextDoesNotFit:
      return QStringLiteral("ページ番号や名前欄が %1 ポイントでも入りません。大きな用紙か小さな"
                            "余白にしてください。")
          .arg(Points(r.limit));
  }
  return {};
}

QString Words(const BookWarning& w) {
  switch (w.caution) {
    case BookCaution::NarrowCells:
      return QStringLiteral("マスが %1 mm と、鉛筆の線（%2 mm）より細くなります。%3")
          .arg(Number(w.size), Number(w.limit),
               MoreRoom(w.mazes, w.margin).replace(QStringLiteral("と入ります。"),
                                                   QStringLiteral("か、小さな迷路にしてください。")));
    case BookCaution::PagesTurned:
      return QStringLiteral("迷路が入るように用紙を横向きにしました。縦のままにするには、向きを"
                            "縦にしてください。");
    case BookCaution::NearTheTrim:
      return QStringLiteral("迷路が用紙の端から %1 mm しかなく、印刷所で切れるかもしれません。余白を"
                            " %2 mm 以上にしてください。")
          .arg(Number(w.size), Number(w.limit));
    case BookCaution::NarrowGutter:
      return QStringLiteral("%1 ページの本には内側の余白 %2 mm は狭すぎます（%3 mm 以上）。とじしろを"
                            " %4 mm 以上にしてください。")
          .arg(w.pages)
          .arg(Number(w.size), Number(w.limit), Number(std::ceil(w.needed * 10 - 1e-9) / 10));
  }
  return {};
}

}  // namespace

FieldRefusal InFieldNames(const BookWarning& warning) {
  return {FieldOf(warning.setting), Words(warning)};
}

FieldRefusal InFieldNames(const BookRefusal& refusal) {
  return {FieldOf(refusal.setting), Words(refusal)};
}
