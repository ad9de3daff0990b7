<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>book</name>
    <message>
        <source>%1 is %2, not %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is portrait or landscape, not %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> even at %1 pt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs each side above 0 mm, not %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs each side at most %2 mm, not %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs millimetres, 0 or more, not %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>margins of %1 mm and a gutter of %2 mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>margins of %1 mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a smaller --margin or --gutter, or a larger --paper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a smaller --margin or a larger --paper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a smaller --gutter or a larger --paper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a larger --paper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 leave less than %2 mm of the paper&apos;s %3 mm height: %4 is needed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 leave less than %2 mm of the paper&apos;s %3 mm width: %4 is needed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the font %1 is not installed (Debian package fonts-ipafont-gothic)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the font %2 cannot show %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 does not fit on its page%2: a shorter title or a larger --paper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 leaves no room for the mazes below their headings: fewer %1, a larger --paper or a smaller --margin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the headings of %1 puzzles a page do not fit their place%2: fewer %3, a larger --paper or a smaller --margin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the headings of %1 answers a page do not fit their place%2: fewer %3, a larger --paper or a smaller --margin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the page&apos;s text does not fit%1: a larger --paper or a smaller --margin</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>estimate</name>
    <message>
        <source>about %1 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>about %1 hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>about %1 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>about %1 seconds</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>help</name>
    <message>
        <source>the book&apos;s paper, its name in any case: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (default)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>turn every page this way, the title page too (by default each book is turned for its mazes)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>puzzles a page: 1 (default), 2, 4, 6 or 9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>answers a page: 1, 2, 4, 6 or 9 (default 4, or 1 for large mazes one to a page)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>begin the book with a title page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the author named in the PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the book&apos;s margins in millimetres (default 15)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>for printing on both sides and binding: puzzles and answers begin on a right-hand page, page numbers on the outer edge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>millimetres added to the inner margin, for the binding (default 0)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a line for the pupil&apos;s name and the date on each puzzle page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>or a .bmp file of 6 x 10 square tiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the tile sheet: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>begin with the K-th maze (default 1): --first 11 --count 10 gives mazes 11 to 20 of --count 20</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>build N mazes (default 1), each restarting the grid as New does</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>before each maze, print its steps and the random draws of each</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mark the route from start to goal before printing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>write the last maze&apos;s picture as .png or .bmp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>write a printable book instead: the N puzzles, then their answers; with TO_COLUMNS TO_ROWS the sizes grow evenly to these</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>write a built-in tile sheet as .bmp or .png</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>show this help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>show the version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>usage: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Builds N mazes of COLUMNS x ROWS cells, the ones the korvane window builds for that
size, and prints each as its cell codes, one line a row, mazes separated by an empty
line.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>end of the options: what follows are operands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit status: 0 on success, 1 when something cannot be read or written, 2 on a
usage error.
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>out of memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a design is a .bmp file of 10 rows of 6 square tiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a Windows bitmap file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a broken bitmap file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a kind of bitmap file not read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>write error on standard output: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no design %1: choose one of %2, or a .bmp file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is too small to be a design: %2 pixels high, and a design is at least 20 (ten tiles of 2 pixels)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no built-in design %1 (there are %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cells print %1 mm wide, smaller than 1 mm: fewer --per-page or --answers-per-page, a larger --paper or smaller mazes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a picture of %1 x %2 pixels is too large: at most %3 pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (korvane-maze --help shows the usage)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>options</name>
    <message>
        <source> or </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 x %2 cells is too large: a maze has at most %3 cells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> and </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 names no file: a name is needed before %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2: the name must end in %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs a whole number from 1 to %2, not %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>too many operands: %1 after %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>too many operands: %1 after %2 (%3 and %4 more)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 and %2 are needed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is too large: a maze has at most %2 cells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 and %2 must be whole numbers, not %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--first %1 would first build the %2 mazes before it, %3: at %4 x %5 cells --first goes up to %6%7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> in a book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a book of %1 mazes would take %2, and at most an hour&apos;s work is begun: a smaller --count, or the book in parts with --first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is for %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be combined with %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 takes no sizes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--first %1 and --count %2 go past maze %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>progress</name>
    <message>
        <source>writing the book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>building the mazes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
