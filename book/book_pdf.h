// SPDX-License-Identifier: MIT
#pragma once

#include <atomic>
#include <string>

#include "book/book_mazes.h"

class BookPlan;
struct BookRequest;
class PictureSheet;

// A planned book as a PDF: its pages painted by PaintBookPage, the puzzles then the answers, text
// in IPAPGothic embedded in the file, pages of the paper's exact size, the author and an outline
// (the title page, 迷路, 答え). The mazes are built a page at a time, the answers by building the
// mazes again and solving them, so that no more than a page waits in memory; pages and pictures
// go into unnamed temporary files in $TMPDIR as they are finished (BookFinish makes the book of
// them), and the file is replaced whole or not at all.

// Writes the plan's book to path. Shows each size warning of the model once. Throws Exception
// naming the file and the reason (its file cannot be made or written, the font is missing), or
// EOutOfMemory; when `cancel` is set, stops at the next page and leaves no file (Exception).
void WriteBookPdf(const std::string& path, const BookPlan& plan, const PictureSheet& sheet,
                  const BookProgress& progress, const std::atomic<bool>& cancel);
// The same for a request, planned first; a refusal throws Exception naming the file.
void WriteBookPdf(const std::string& path, const BookRequest& request, const PictureSheet& sheet,
                  const BookProgress& progress, const std::atomic<bool>& cancel);
