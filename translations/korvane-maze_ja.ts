<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>book</name>
    <message>
        <source>%1 is %2, not %3</source>
        <translation>%1 は %2 のどれかです（%3 ではなく）</translation>
    </message>
    <message>
        <source>%1 is portrait or landscape, not %2</source>
        <translation>%1 は portrait（縦）か landscape（横）です（%2 ではなく）</translation>
    </message>
    <message>
        <source> even at %1 pt</source>
        <translation>（%1 ポイントまで小さくしても）</translation>
    </message>
    <message>
        <source>%1 needs each side above 0 mm, not %2</source>
        <translation>%1 の各辺は 0 mm より大きくしてください（%2 ではなく）</translation>
    </message>
    <message>
        <source>%1 needs each side at most %2 mm, not %3</source>
        <translation>%1 の各辺は %2 mm までです（%3 ではなく）</translation>
    </message>
    <message>
        <source>%1 needs millimetres, 0 or more, not %2</source>
        <translation>%1 には 0 以上のミリメートルを指定してください（%2 ではなく）</translation>
    </message>
    <message>
        <source>margins of %1 mm and a gutter of %2 mm</source>
        <translation>%1 mm の余白と %2 mm のとじしろ</translation>
    </message>
    <message>
        <source>margins of %1 mm</source>
        <translation>%1 mm の余白</translation>
    </message>
    <message>
        <source>a smaller --margin or --gutter, or a larger --paper</source>
        <translation>もっと小さい --margin か --gutter、またはもっと大きい --paper</translation>
    </message>
    <message>
        <source>a smaller --margin or a larger --paper</source>
        <translation>もっと小さい --margin かもっと大きい --paper</translation>
    </message>
    <message>
        <source>a smaller --gutter or a larger --paper</source>
        <translation>もっと小さい --gutter かもっと大きい --paper</translation>
    </message>
    <message>
        <source>a larger --paper</source>
        <translation>もっと大きい --paper</translation>
    </message>
    <message>
        <source>%1 leave less than %2 mm of the paper&apos;s %3 mm height: %4 is needed</source>
        <translation>%1では、用紙の高さ %3 mm のうち %2 mm も残りません: %4 が必要です</translation>
    </message>
    <message>
        <source>%1 leave less than %2 mm of the paper&apos;s %3 mm width: %4 is needed</source>
        <translation>%1では、用紙の幅 %3 mm のうち %2 mm も残りません: %4 が必要です</translation>
    </message>
    <message>
        <source>the font %1 is not installed (Debian package fonts-ipafont-gothic)</source>
        <translation>フォント %1 がインストールされていません（Debian パッケージ fonts-ipafont-gothic）</translation>
    </message>
    <message>
        <source>%1 does not fit on its page%2: a shorter title or a larger --paper</source>
        <translation>%1 がページに収まりません%2: もっと短いタイトルかもっと大きい --paper にしてください</translation>
    </message>
    <message>
        <source>fewer %1</source>
        <translation>もっと少ない %1</translation>
    </message>
    <message>
        <source>a smaller --margin</source>
        <translation>もっと小さい --margin</translation>
    </message>
    <message>
        <source>smaller mazes</source>
        <translation>もっと小さい迷路</translation>
    </message>
    <message>
        <source>cells print %1 mm wide, narrower than a %2 mm pencil line: %3</source>
        <translation>マスの幅が %1 mm と、鉛筆の線の幅 %2 mm より狭く印刷されます: %3 にしてください</translation>
    </message>
    <message>
        <source>the pages are turned to landscape for the mazes: %1 portrait keeps the paper&apos;s trim upright</source>
        <translation>迷路に合わせてページを横向きにします: %1 portrait で用紙を縦のままにできます</translation>
    </message>
    <message>
        <source>mazes print %1 mm from the paper&apos;s edge, where a print shop may cut them: %2 %3 or more keeps them %3 mm clear</source>
        <translation>迷路が用紙の端から %1 mm のところに印刷され、印刷所で切れるおそれがあります: %2 を %3 以上にすると端から %3 mm 離れます</translation>
    </message>
    <message>
        <source>mazes print up to the paper&apos;s edge, where a print shop may cut them: %2 %3 or more keeps them %3 mm clear</source>
        <translation>迷路が用紙の端まで印刷され、印刷所で切れるおそれがあります: %2 を %3 以上にすると端から %3 mm 離れます</translation>
    </message>
    <message>
        <source>an inner margin of %1 mm is less than the %2 mm print-on-demand binding asks for at %3 pages: %4 %5 or more</source>
        <translation>内側の余白 %1 mm は、%3 ページのオンデマンド印刷の製本に必要な %2 mm より狭くなります: %4 を %5 以上にしてください</translation>
    </message>
    <message>
        <source>--design %1 (%2-pixel tiles) or smaller mazes</source>
        <translation>--design %1（%2 ピクセルのタイル）かもっと小さい迷路</translation>
    </message>
    <message>
        <source>%1 x %2 cells is too large for a book in %3: its %4-pixel tiles make pictures of at most %5 cells (%6 pixels); %7 would do</source>
        <translation>%1 × %2 マスは %3 のブックには大きすぎます: %4 ピクセルのタイルでは絵は %5 マス（%6 ピクセル）までです。%7 なら作れます</translation>
    </message>
    <message>
        <source>%1: cannot show %2</source>
        <translation>%1: %2 を表示できません</translation>
    </message>
    <message>
        <source>%1 is only spaces: give it some text, or leave it out</source>
        <translation>%1 が空白だけです: 文字を入れるか、省いてください</translation>
    </message>
    <message>
        <source>the answers, %1 a page, would print %2 mm across, less than %3 mm: %4</source>
        <translation>1 ページ %1 個の答えは幅 %2 mm と、%3 mm より小さく印刷されます: %4 にしてください</translation>
    </message>
    <message>
        <source>the puzzles, %1 a page, would print %2 mm across, less than %3 mm: %4</source>
        <translation>1 ページ %1 問の問題は幅 %2 mm と、%3 mm より小さく印刷されます: %4 にしてください</translation>
    </message>
    <message>
        <source>the headings of %1 puzzles a page do not fit their place%2: %3</source>
        <translation>1 ページ %1 問の見出しが収まりません%2: %3 にしてください</translation>
    </message>
    <message>
        <source>the headings of %1 answers a page do not fit their place%2: %3</source>
        <translation>1 ページ %1 個の答えの見出しが収まりません%2: %3 にしてください</translation>
    </message>
    <message>
        <source>the page&apos;s text does not fit%1: %2</source>
        <translation>ページの文字が収まりません%1: %2 にしてください</translation>
    </message>
</context>
<context>
    <name>estimate</name>
    <message>
        <source>about %1 days</source>
        <translation>約 %1 日</translation>
    </message>
    <message>
        <source>about %1 hours</source>
        <translation>約 %1 時間</translation>
    </message>
    <message>
        <source>about %1 minutes</source>
        <translation>約 %1 分</translation>
    </message>
    <message>
        <source>about %1 seconds</source>
        <translation>約 %1 秒</translation>
    </message>
</context>
<context>
    <name>help</name>
    <message>
        <source>the book&apos;s paper, its name in any case: %1</source>
        <translation>ブックの用紙。名前は大文字でも小文字でもかまいません: %1</translation>
    </message>
    <message>
        <source> (default)</source>
        <translation>（既定）</translation>
    </message>
    <message>
        <source>turn every page this way, the title page too (by default each book is turned for its mazes)</source>
        <translation>すべてのページ（タイトルページも）をこの向きにする（既定では迷路に合わせて向きを決めます）</translation>
    </message>
    <message>
        <source>puzzles a page: 1 (default), 2, 4, 6 or 9</source>
        <translation>1 ページの問題の数: 1（既定）、2、4、6、9</translation>
    </message>
    <message>
        <source>begin the book with a title page</source>
        <translation>ブックの最初にタイトルページを付ける</translation>
    </message>
    <message>
        <source>the author named in the PDF</source>
        <translation>PDF に記す作者</translation>
    </message>
    <message>
        <source>the book&apos;s margins in millimetres (default 15)</source>
        <translation>ブックの余白（ミリメートル、既定 15）</translation>
    </message>
    <message>
        <source>for printing on both sides and binding: puzzles and answers begin on a right-hand page, page numbers on the outer edge</source>
        <translation>両面印刷して製本するため: 問題と答えを右ページから始め、ページ番号を外側に付ける</translation>
    </message>
    <message>
        <source>millimetres added to the inner margin, for the binding (default 0)</source>
        <translation>製本のため内側の余白に足すミリメートル（既定 0）</translation>
    </message>
    <message>
        <source>a line for the pupil&apos;s name and the date on each puzzle page</source>
        <translation>問題の各ページに名前と日付の記入欄を付ける</translation>
    </message>
    <message>
        <source>or a .bmp file of 6 x 10 square tiles</source>
        <translation>正方形のタイル 6 × 10 個からなる .bmp ファイル</translation>
    </message>
    <message>
        <source>the tile sheet: %1</source>
        <translation>タイルのデザイン: %1</translation>
    </message>
    <message>
        <source>begin with the K-th maze (default 1): --first 11 --count 10 gives mazes 11 to 20 of --count 20</source>
        <translation>K 番目の迷路から始める（既定 1）: --first 11 --count 10 で --count 20 の 11 番目から 20 番目までの迷路</translation>
    </message>
    <message>
        <source>build N mazes (default 1), each restarting the grid as New does</source>
        <translation>迷路を N 個作る（既定 1）。それぞれ「新規」と同じように作り直します</translation>
    </message>
    <message>
        <source>before each maze, print its steps and the random draws of each</source>
        <translation>各迷路の前に、その手順と各手順の乱数を出力する</translation>
    </message>
    <message>
        <source>mark the route from start to goal before printing</source>
        <translation>出力の前にスタートからゴールまでの道に印を付ける</translation>
    </message>
    <message>
        <source>write the last maze&apos;s picture as .png or .bmp</source>
        <translation>最後の迷路の絵を .png か .bmp で書き出す</translation>
    </message>
    <message>
        <source>write a printable book instead: the N puzzles, then their answers; with TO_COLUMNS TO_ROWS the sizes grow evenly to these</source>
        <translation>代わりに印刷用のブックを書き出す: N 問の問題、続けてその答え。TO_COLUMNS TO_ROWS を付けると大きさがそこまで均等に大きくなります</translation>
    </message>
    <message>
        <source>write a built-in tile sheet as .bmp or .png</source>
        <translation>組み込みのデザインを .bmp か .png で書き出す</translation>
    </message>
    <message>
        <source>show this help</source>
        <translation>このヘルプを表示する</translation>
    </message>
    <message>
        <source>show the version</source>
        <translation>バージョンを表示する</translation>
    </message>
    <message>
        <source>usage: </source>
        <translation>使い方: </translation>
    </message>
    <message>
        <source>Builds N mazes of COLUMNS x ROWS cells, the ones the korvane window builds for that
size, and prints each as its cell codes, one line a row, mazes separated by an empty
line.
</source>
        <translation>COLUMNS × ROWS マスの迷路を N 個、korvane のウィンドウがその大きさで作るとおりに作り、
それぞれをマスのコードで出力します（1 行に 1 列、迷路の間は空行）。
</translation>
    </message>
    <message>
        <source>end of the options: what follows are operands</source>
        <translation>オプションの終わり: この後はオペランドです</translation>
    </message>
    <message>
        <source>Exit status: 0 on success, 1 when something cannot be read or written, 2 on a
usage error.
</source>
        <translation>終了ステータス: 成功なら 0、読み書きできないものがあれば 1、使い方の誤りなら 2。
</translation>
    </message>
    <message>
        <source>answers a page: 1, 2, 4, 6 or 9 (default 4, fewer for fewer answers, or 1 for large mazes one to a page)</source>
        <translation>1 ページの答えの数: 1、2、4、6、9（既定は 4、答えが少なければそれだけ、1 ページ 1 問の大きな迷路では 1）</translation>
    </message>
    <message>
        <source>the book&apos;s own words in hiragana for the lower grades: めいろ, こたえ, なまえ, ひづけ</source>
        <translation>低学年のためにブックの言葉をひらがなにする: めいろ、こたえ、なまえ、ひづけ</translation>
    </message>
    <message>
        <source>the puzzles alone, without answer pages</source>
        <translation>問題だけにして、答えのページを付けない</translation>
    </message>
    <message>
        <source>the pictures in grays for black-and-white printing, the design&apos;s colours from dark to light as evenly spaced grays</source>
        <translation>白黒印刷のために絵を灰色にする。デザインの色を暗い順に等間隔の灰色にする</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>out of memory</source>
        <translation>メモリが不足しています。</translation>
    </message>
    <message>
        <source>a design is a .bmp file of 10 rows of 6 square tiles</source>
        <translation>迷路のデザインには１０×６のブロックからなるBmpファイルを指定する必要があります。</translation>
    </message>
    <message>
        <source>not a Windows bitmap file</source>
        <translation>Windows ビットマップファイルではありません。</translation>
    </message>
    <message>
        <source>a broken bitmap file: %1</source>
        <translation>ビットマップファイルが壊れています: %1</translation>
    </message>
    <message>
        <source>a kind of bitmap file not read: %1</source>
        <translation>このビットマップファイルには対応していません: %1</translation>
    </message>
    <message>
        <source>write error on standard output: %1</source>
        <translation>標準出力への書き込みエラー: %1</translation>
    </message>
    <message>
        <source>no design %1: choose one of %2, or a .bmp file</source>
        <translation>デザイン %1 はありません: %2 のどれか、または .bmp ファイルを選んでください</translation>
    </message>
    <message>
        <source>%1 is too small to be a design: %2 pixels high, and a design is at least 20 (ten tiles of 2 pixels)</source>
        <translation>%1 はデザインには小さすぎます: 高さ %2 ピクセル、デザインは 20 ピクセル以上（2 ピクセルのタイル 10 個）必要です</translation>
    </message>
    <message>
        <source>no built-in design %1 (there are %2)</source>
        <translation>組み込みのデザイン %1 はありません（あるのは %2）</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 に書き込めません: %2</translation>
    </message>
    <message>
        <source>a picture of %1 x %2 pixels is too large: at most %3 pixels</source>
        <translation>%1 × %2 ピクセルの絵は大きすぎます: %3 ピクセルまでです</translation>
    </message>
    <message>
        <source> (korvane-maze --help shows the usage)</source>
        <translation>（使い方は korvane-maze --help で表示されます）</translation>
    </message>
    <message>
        <source>a file&apos;s name cannot end in /</source>
        <translation>ファイル名は / で終われません</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>it is immutable and cannot be replaced</source>
        <translation>変更不可の属性があるので置き換えられません</translation>
    </message>
    <message>
        <source>it is append-only and cannot be replaced</source>
        <translation>追記専用なので置き換えられません</translation>
    </message>
    <message>
        <source>its folder is append-only, so the files in it cannot be replaced</source>
        <translation>フォルダーが追記専用なので、その中のファイルは置き換えられません</translation>
    </message>
    <message>
        <source>its folder is sticky, so only the file&apos;s owner or the folder&apos;s may replace it</source>
        <translation>フォルダーにスティッキービットがあるので、ファイルかフォルダーの所有者しか置き換えられません</translation>
    </message>
    <message>
        <source>it is mounted over another file and cannot be replaced</source>
        <translation>ほかのファイルの上にマウントされているので置き換えられません</translation>
    </message>
    <message>
        <source>the current folder may not be written</source>
        <translation>現在のフォルダーには書き込めません</translation>
    </message>
    <message>
        <source>the folder %1 may not be written</source>
        <translation>フォルダー %1 には書き込めません</translation>
    </message>
</context>
<context>
    <name>options</name>
    <message>
        <source> or </source>
        <translation>、</translation>
    </message>
    <message>
        <source>, </source>
        <translation>、</translation>
    </message>
    <message>
        <source>%1 x %2 cells is too large: a maze has at most %3 cells</source>
        <translation>%1 × %2 マスは大きすぎます: 迷路は %3 マスまでです</translation>
    </message>
    <message>
        <source> and </source>
        <translation>、</translation>
    </message>
    <message>
        <source>%1 %2 names no file: a name is needed before %3</source>
        <translation>%1 %2 はファイルを指していません: %3 の前に名前が必要です</translation>
    </message>
    <message>
        <source>%1 %2: the name must end in %3</source>
        <translation>%1 %2: 名前は %3 で終わる必要があります</translation>
    </message>
    <message>
        <source>%1 needs a whole number from 1 to %2, not %3</source>
        <translation>%1 には 1 から %2 までの整数を指定してください（%3 ではなく）</translation>
    </message>
    <message>
        <source>too many operands: %1 after %2</source>
        <translation>オペランドが多すぎます: %2 の後に %1</translation>
    </message>
    <message>
        <source>too many operands: %1 after %2 (%3 and %4 more)</source>
        <translation>オペランドが多すぎます: %2 の後に %1 個（%3 とほか %4 個）</translation>
    </message>
    <message>
        <source>%1 and %2 are needed</source>
        <translation>%1 と %2 が必要です</translation>
    </message>
    <message>
        <source>%1 is too large: a maze has at most %2 cells</source>
        <translation>%1 は大きすぎます: 迷路は %2 マスまでです</translation>
    </message>
    <message>
        <source>%1 and %2 must be whole numbers, not %3</source>
        <translation>%1 と %2 は整数でなければなりません（%3 ではなく）</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>不明なオプション %1</translation>
    </message>
    <message>
        <source>%1 takes no value</source>
        <translation>%1 は値をとりません</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 には値が必要です</translation>
    </message>
    <message>
        <source>--first %1 would first build the %2 mazes before it, %3: at %4 x %5 cells --first goes up to %6%7</source>
        <translation>--first %1 ではその前の %2 個の迷路をまず作ることになり、%3かかります: %4 × %5 マスでは%7 --first は %6 までです</translation>
    </message>
    <message>
        <source> in a book</source>
        <translation>ブックの場合</translation>
    </message>
    <message>
        <source>a book of %1 mazes would take %2, and at most an hour&apos;s work is begun: a smaller --count, or the book in parts with --first</source>
        <translation>%1 問のブックには%2かかります。始めるのは 1 時間までの作業です: --count を減らすか、--first でブックを分けてください</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <translation>%1 には %2 が必要です</translation>
    </message>
    <message>
        <source>%1 is for %2</source>
        <translation>%1 は %2 と一緒に使うオプションです</translation>
    </message>
    <message>
        <source>%1 cannot be combined with %2</source>
        <translation>%1 は %2 と一緒に使えません</translation>
    </message>
    <message>
        <source>%1 takes no sizes</source>
        <translation>%1 は大きさをとりません</translation>
    </message>
    <message>
        <source>--first %1 and --count %2 go past maze %3</source>
        <translation>--first %1 と --count %2 では迷路 %3 を越えてしまいます</translation>
    </message>
</context>
<context>
    <name>progress</name>
    <message>
        <source>writing the book</source>
        <translation>ブックを書き出しています</translation>
    </message>
    <message>
        <source>building the mazes</source>
        <translation>迷路を作っています</translation>
    </message>
</context>
</TS>
