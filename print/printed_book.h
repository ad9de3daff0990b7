// SPDX-License-Identifier: MIT
#pragma once

#include <QStringList>

#include <QImage>
#include <QPageLayout>
#include <QSizeF>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>
#include <variant>
#include <vector>

#include "print/print_field.h"
#include "print/print_settings.h"

class BookMazes;
class QPainter;

// The form's settings as the book they make: the one place where 迷路プリント meets the book
// layer, so that a change there touches this file and refusal_words.cpp only.

// Mazes built so far out of all.
using BuildProgress = std::function<void(int built, int all)>;

class PrintedBook {
 public:
  // The book of these settings, or the first rule they break, worded beside its field.
  using Planned = std::variant<std::shared_ptr<const PrintedBook>, FieldRefusal>;
  static Planned Plan(const PrintSettings& settings);
  ~PrintedBook();

  int PageCount() const;
  // Pages 1 to PuzzlePages() are the title page and the puzzles (with the blank pages a
  // two-sided book needs), the rest the answers; a book without answers is all puzzles.
  int PuzzlePages() const;
  bool ShowsAnswers() const;
  // The paper as the pages are turned, in millimetres.
  QSizeF PageMillimetres() const;
  // The paper and its turn as the PDF has them, without margins: for a printer in full-page mode.
  QPageLayout PageLayout() const;
  // What the book is warned of in the form's words (narrow cells, art near the trim ...).
  QStringList Warnings() const;
  // The cell of the largest puzzle, in millimetres: what the pupil's pencil follows.
  double PuzzleCell() const;

  // Hands on pages `from` to `to` in order, each once the mazes it shows are built, and keeps
  // no more than a page's mazes: any page of a book of any length, in the memory of one. The
  // mazes come from the program's one random source: one walk at a time. False when `ready`
  // or `cancel` stopped it. Throws EOutOfMemory.
  using PageReady = std::function<bool(int page, const BookMazes& mazes)>;
  bool WalkPages(int from, int to, const PageReady& ready, const BuildProgress& progress,
                 const std::atomic<bool>& cancel) const;
  // Page `page` (from 1) on a painter active on a printer or an image, as the PDF has it.
  void Paint(QPainter& painter, const BookMazes& mazes, int page) const;
  // The page as an image at `dotsPerInch`, white paper.
  QImage PageImage(const BookMazes& mazes, int page, double dotsPerInch) const;
  // The same, its mazes built first.
  QImage PageImage(int page, double dotsPerInch) const;
  // The very PDF korvane-maze writes for these settings, put in place whole or not at all.
  // Throws Exception with the reason; cancelling leaves no file.
  void WritePdf(const QString& path, const BuildProgress& progress,
                const std::atomic<bool>& cancel) const;

 private:
  struct Parts;
  explicit PrintedBook(std::unique_ptr<Parts> parts);
  std::unique_ptr<Parts> parts_;
};

// The papers the book knows by name ("a4", ...), and the mazes a page it can have.
std::vector<QString> BookPaperNames();
std::vector<int> BookMazesAPage();
