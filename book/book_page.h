// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <functional>

class QPainter;
struct MazeCodes;
class BookMazes;
class BookPlan;
class PictureSheet;

// Paints page `page` (from 1) of a planned book on a painter active on a paged device (a PDF
// writer, a printer in full-page mode) or on an image, whose top-left corner is the paper's and
// whose resolution (dots an inch) sets the scale. Each maze has its heading (迷路 k with its
// number in the sequence and its size, or 答え k with its puzzle's page) above its picture;
// every page but the title page has its number at the foot, on the outer edge of facing pages;
// a puzzle page with a name line has it at the top. On a paged device each pixel of a picture is
// a whole block of pixels, so that it prints at kPrintPpi or more; on an image the painter scales
// it. Pictures are drawn without smoothing. `mazes` holds the page's mazes. Throws EOutOfMemory
// when a picture cannot be had.
//
// A writer that puts the pictures into its file itself gives `standIns`: on a paged device each
// band of a picture is then handed to it with its enlargement, and the image it gives back is
// drawn in the band's place instead.
using PictureStandIns = std::function<QImage(const MazeCodes& band, int factor)>;
void PaintBookPage(QPainter& painter, const BookPlan& plan, const PictureSheet& sheet,
                   const BookMazes& mazes, int page, const PictureStandIns& standIns = {});
