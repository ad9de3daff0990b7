// SPDX-License-Identifier: MIT
#include "fonts.h"

#include <QFont>
#include <QStringList>

#include <cstdlib>

#include "form_description.h"

void InstallFontSubstitutions() {
  // The Windows names the descriptions use, to the IPA fonts of fonts-ipafont-gothic (other
  // Japanese fonts as fallbacks); without this fontconfig picks a font without kana.
  const QStringList proportional{"IPAPGothic", "Noto Sans CJK JP", "VL PGothic"};
  const QStringList fixed{"IPAGothic", "Noto Sans Mono CJK JP", "VL Gothic"};
  QFont::insertSubstitutions("ＭＳ Ｐゴシック", proportional);
  QFont::insertSubstitutions("MS PGothic", proportional);
  QFont::insertSubstitutions("ＭＳ ゴシック", fixed);
  QFont::insertSubstitutions("MS Gothic", fixed);
}

QFont DescribedFont(const FontDescription& description) {
  QFont font(QString::fromStdString(description.name));
  if (description.height != 0) font.setPixelSize(std::abs(description.height));
  font.setBold(description.bold);
  font.setItalic(description.italic);
  font.setUnderline(description.underline);
  font.setStrikeOut(description.strikeOut);
  return font;
}
