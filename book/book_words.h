// SPDX-License-Identifier: MIT
#pragma once

// The words a book prints of its own: in kanji, or in hiragana for the lower grades, who read
// the kana before the kanji.
struct BookWords {
  const char* maze;    // 迷路: each puzzle's heading and the outline's puzzles
  const char* answer;  // 答え: each answer's heading and the outline's answers
  const char* name;    // 名前 and 日付 on the name line
  const char* date;
  const char* page;   // ページ, after the page of an answer's puzzle
  const char* mazes;  // 問, after the title page's count of mazes
};

inline constexpr BookWords kKanjiWords = {"迷路", "答え", "名前", "日付", "ページ", "問"};
inline constexpr BookWords kKanaWords = {"めいろ", "こたえ", "なまえ", "ひづけ", "ページ", "もん"};

constexpr const BookWords& BookWordsIn(bool kana) { return kana ? kKanaWords : kKanjiWords; }
