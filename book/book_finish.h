// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <cstdio>
#include <string>
#include <vector>

class PictureStreams;
class QIODevice;

// The book's file made whole from what Qt's PDF writer made of its pages, with qpdf: each
// stand-in image Qt drew is given its picture's stream from PictureStreams (an indexed-colour or
// gray image of the fewest bits, with its predictor and Flate), every page the exact size where
// Qt rounds it to whole points (keeping the top left corner, from which the pages were drawn),
// the Author, an outline, and the embedded font the name PDF gives a subset.

// An image for Qt to draw where picture n of PictureStreams goes: tiny, and telling n.
QImage PictureStandIn(int n);

struct BookFinish {
  double width = 0;  // every page's size in points
  double height = 0;
  std::string author;  // UTF-8; none when empty
  struct Entry {
    std::string title;  // UTF-8
    int page = 1;       // from 1
  };
  std::vector<Entry> outline;
};

// Reads Qt's file from `qtFile` and writes the finished book to `out`. Throws Exception when Qt's
// file cannot be read as a PDF, names a picture that is not there, or the pictures cannot be
// read; EOutOfMemory.
void FinishBook(FILE* qtFile, PictureStreams& pictures, const BookFinish& finish, QIODevice& out);
