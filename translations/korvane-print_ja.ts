<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>AgeGrades</name>
    <message>
        <source>Ages 3–4</source>
        <translation>3・4歳</translation>
    </message>
    <message>
        <source>Ages 4–5</source>
        <translation>4・5歳</translation>
    </message>
    <message>
        <source>Ages 5–6</source>
        <translation>5・6歳</translation>
    </message>
    <message>
        <source>Grades 1–2</source>
        <translation>小学1・2年</translation>
    </message>
    <message>
        <source>Grades 3–4</source>
        <translation>小学3・4年</translation>
    </message>
    <message>
        <source>Grades 5–6</source>
        <translation>小学5・6年</translation>
    </message>
</context>
<context>
    <name>DesignSheet</name>
    <message>
        <source>%1 is too small for a design (%2 pixels high; a design has 20 or more).</source>
        <translation>%1 は小さすぎてデザインになりません（高さ %2 ピクセル、デザインは20 ピクセル以上）。</translation>
    </message>
</context>
<context>
    <name>PrintWindow</name>
    <message>
        <source>Maze Worksheets</source>
        <translation>迷路プリント</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>レター</translation>
    </message>
    <message>
        <source> in</source>
        <translation> インチ</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>PDFに保存</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>選ぶ…</translation>
    </message>
    <message>
        <source>A&amp;ge or grade</source>
        <translation>年齢・学年(&amp;G)</translation>
    </message>
    <message>
        <source> columns</source>
        <translation> 列</translation>
    </message>
    <message>
        <source> rows</source>
        <translation> 行</translation>
    </message>
    <message>
        <source>&amp;Size</source>
        <translation>大きさ(&amp;S)</translation>
    </message>
    <message>
        <source>Growing &amp;up</source>
        <translation>だんだん大きく(&amp;U)</translation>
    </message>
    <message>
        <source>to</source>
        <translation>最後は</translation>
    </message>
    <message>
        <source> mazes</source>
        <translation> 問</translation>
    </message>
    <message>
        <source>&amp;Number of mazes</source>
        <translation>迷路の数(&amp;N)</translation>
    </message>
    <message>
        <source>Ne&amp;xt set</source>
        <translation>次のセット(&amp;X)</translation>
    </message>
    <message>
        <source>Moves the number on by the number of mazes, for other mazes</source>
        <translation>番号を迷路の数だけ進めて、別の迷路にします</translation>
    </message>
    <message>
        <source>Num&amp;ber of the first</source>
        <translation>最初の番号(&amp;B)</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>No answers</source>
        <translation>答えなし</translation>
    </message>
    <message>
        <source>Mazes a &amp;page</source>
        <translation>1ページの迷路(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Answers a page</source>
        <translation>1ページの答え(&amp;A)</translation>
    </message>
    <message>
        <source>Other (mm)</source>
        <translation>その他（mm）</translation>
    </message>
    <message>
        <source>Pape&amp;r</source>
        <translation>用紙(&amp;R)</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>縦</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>横</translation>
    </message>
    <message>
        <source>&amp;Orientation</source>
        <translation>向き(&amp;O)</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>Bitmap file</source>
        <translation>ビットマップファイル</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>参照…</translation>
    </message>
    <message>
        <source>&amp;Design</source>
        <translation>デザイン(&amp;D)</translation>
    </message>
    <message>
        <source>None (no title page)</source>
        <translation>なし（題名のページを作りません）</translation>
    </message>
    <message>
        <source>&amp;Title</source>
        <translation>題名(&amp;T)</translation>
    </message>
    <message>
        <source>Gra&amp;yscale</source>
        <translation>白黒(&amp;Y)</translation>
    </message>
    <message>
        <source>The pictures&apos; colours as shades of gray, for printing in black and white</source>
        <translation>色を濃淡の灰色にして、白黒で印刷しやすくします</translation>
    </message>
    <message>
        <source>&amp;Lines for the name and the date</source>
        <translation>なまえと日付の欄(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Kana for the lower grades</source>
        <translation>ひらがなの本（低学年向け）(&amp;K)</translation>
    </message>
    <message>
        <source>The book&apos;s own words (maze, answer, name, date) in hiragana</source>
        <translation>本の「めいろ」「こたえ」「なまえ」「ひづけ」などを、ひらがなで書きます</translation>
    </message>
    <message>
        <source>&amp;Margin</source>
        <translation>余白(&amp;M)</translation>
    </message>
    <message>
        <source>◀ Previous</source>
        <translation>◀ 前</translation>
    </message>
    <message>
        <source>Next ▶</source>
        <translation>次 ▶</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>中止</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message>
        <source>The command that makes the same book:</source>
        <translation>同じ本を作るコマンド:</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>印刷(&amp;P)…</translation>
    </message>
    <message>
        <source>&amp;Save as PDF…</source>
        <translation>PDFに保存(&amp;S)…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>終了(&amp;Q)</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Puzzles and answers</source>
        <translation>問題と答え</translation>
    </message>
    <message>
        <source>Puzzles only</source>
        <translation>問題だけ</translation>
    </message>
    <message>
        <source>Answers only</source>
        <translation>答えだけ</translation>
    </message>
    <message>
        <source>Puzzles and answers can be printed as separate jobs (copies in the print dialog)</source>
        <translation>問題と答えは別々に印刷できます（部数は印刷の画面で）</translation>
    </message>
    <message>
        <source>Open a design</source>
        <translation>デザインを開く</translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp)</source>
        <translation>ビットマップ (*.bmp)</translation>
    </message>
    <message>
        <source>maze.pdf</source>
        <translation>迷路.pdf</translation>
    </message>
    <message>
        <source>%1 / %2 pages</source>
        <translation>%1 / %2 ページ</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>中止しました</translation>
    </message>
    <message>
        <source>Writing the PDF…</source>
        <translation>PDFを書いています…</translation>
    </message>
    <message>
        <source>The PDF could not be saved.
%1</source>
        <translation>PDFを保存できませんでした。
%1</translation>
    </message>
    <message>
        <source>Printing…</source>
        <translation>印刷しています…</translation>
    </message>
    <message>
        <source>Printing cannot begin.</source>
        <translation>印刷を始められません。</translation>
    </message>
    <message>
        <source>Aut&amp;hor</source>
        <translation>作者(&amp;W)</translation>
    </message>
    <message>
        <source>T&amp;wo-sided</source>
        <translation>両面印刷(&amp;2)</translation>
    </message>
    <message>
        <source>Gutt&amp;er</source>
        <translation>とじしろ(&amp;J)</translation>
    </message>
</context>
<context>
    <name>RefusalWords</name>
    <message>
        <source>Answers a page</source>
        <translation>1ページの答え</translation>
    </message>
    <message>
        <source>Mazes a page</source>
        <translation>1ページの迷路</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>作者</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>題名</translation>
    </message>
    <message>
        <source>fewer mazes a page</source>
        <translation>数を減らす</translation>
    </message>
    <message>
        <source>a larger paper</source>
        <translation>大きな用紙にする</translation>
    </message>
    <message>
        <source>a smaller margin</source>
        <translation>余白を小さくする</translation>
    </message>
    <message>
        <source>, or </source>
        <translation>か、</translation>
    </message>
    <message>
        <source>With %1 they fit.</source>
        <translation>%1と入ります。</translation>
    </message>
    <message>
        <source>Make the paper&apos;s width and height more than 0 mm.</source>
        <translation>用紙の幅と高さは 0 mm より大きくしてください。</translation>
    </message>
    <message>
        <source>Make the paper&apos;s sides %1 mm at most.</source>
        <translation>用紙の辺は %1 mm までにしてください。</translation>
    </message>
    <message>
        <source>Choose %1 from 1, 2, 4, 6 and 9.</source>
        <translation>%1は 1・2・4・6・9 から選んでください。</translation>
    </message>
    <message>
        <source>Make the %1 0 mm or more.</source>
        <translation>%1は 0 mm 以上にしてください。</translation>
    </message>
    <message>
        <source>gutter</source>
        <translation>とじしろ</translation>
    </message>
    <message>
        <source>margin</source>
        <translation>余白</translation>
    </message>
    <message>
        <source>A margin of %1 mm%2 leaves less than %5 mm of the paper&apos;s %3 of %4 mm. %6</source>
        <translation>余白 %1 mm%2 では、用紙の%3 %4 mm に %5 mm も残りません。%6</translation>
    </message>
    <message>
        <source> and a gutter of %1 mm</source>
        <translation>ととじしろ %1 mm</translation>
    </message>
    <message>
        <source>height</source>
        <translation>高さ</translation>
    </message>
    <message>
        <source>width</source>
        <translation>幅</translation>
    </message>
    <message>
        <source>Make the margin or the gutter smaller, or the paper larger.</source>
        <translation>余白かとじしろを小さくするか、大きな用紙にしてください。</translation>
    </message>
    <message>
        <source>Make the margin smaller, or the paper larger.</source>
        <translation>余白を小さくするか、大きな用紙にしてください。</translation>
    </message>
    <message>
        <source>%1×%2 cells are too many. A maze has %3 cells at most.</source>
        <translation>%1×%2 マスは大きすぎます。迷路は %3 マスまでです。</translation>
    </message>
    <message>
        <source>The book&apos;s font %1 is not installed (the Debian package fonts-ipafont-gothic).</source>
        <translation>本の文字 %1 がインストールされていません（Debian のパッケージ fonts-ipafont-gothic）。</translation>
    </message>
    <message>
        <source>The picture of a maze of %1×%2 cells is too large in this design (cells of %3 pixels). Choose mazes of %4 cells at most, or a design of smaller cells.</source>
        <translation>%1×%2 マスの迷路は、このデザイン（マス %3 ピクセル）では絵が大きすぎます。%4 マスまでの迷路か、マスの小さいデザインにしてください。</translation>
    </message>
    <message>
        <source>%1: %2 cannot be printed.</source>
        <translation>%1の %2 は印刷できない文字です。</translation>
    </message>
    <message>
        <source>%1 holds only spaces. Write some text, or leave it empty.</source>
        <translation>%1が空白だけです。文字を入れるか、空にしてください。</translation>
    </message>
    <message>
        <source>The title does not fit on the page even at %1 points. Choose a shorter title, or a larger paper.</source>
        <translation>題名が %1 ポイントでもページに入りません。短い題名か、大きな用紙にしてください。</translation>
    </message>
    <message>
        <source>With %1 at %2, the mazes are only %3 mm, less than %4 mm. %5</source>
        <translation>%1が %2 では迷路が %3 mm にしかならず、%4 mm に足りません。%5</translation>
    </message>
    <message>
        <source>With %1 at %2, the headings do not fit even at %3 points. %4</source>
        <translation>%1が %2 では見出しが %3 ポイントでも入りません。%4</translation>
    </message>
    <message>
        <source>The page numbers and the name line do not fit even at %1 points. Choose a larger paper or a smaller margin.</source>
        <translation>ページ番号や名前欄が %1 ポイントでも入りません。大きな用紙か小さな余白にしてください。</translation>
    </message>
    <message>
        <source>The cells are %1 mm, narrower than a pencil&apos;s line (%2 mm). Choose %3, or smaller mazes.</source>
        <translation>マスが %1 mm と、鉛筆の線（%2 mm）より細くなります。%3か、小さな迷路にしてください。</translation>
    </message>
    <message>
        <source>The paper is turned to landscape for the mazes to fit. To keep it portrait, choose portrait orientation.</source>
        <translation>迷路が入るように用紙を横向きにしました。縦のままにするには、向きを縦にしてください。</translation>
    </message>
    <message>
        <source>The mazes are only %1 mm from the paper&apos;s edge and may be cut by the printer. Make the margin %2 mm or more.</source>
        <translation>迷路が用紙の端から %1 mm しかなく、印刷所で切れるかもしれません。余白を %2 mm 以上にしてください。</translation>
    </message>
    <message>
        <source>An inner margin of %2 mm is too narrow for a book of %1 pages (%3 mm or more). Make the gutter %4 mm or more.</source>
        <translation>%1 ページの本には内側の余白 %2 mm は狭すぎます（%3 mm 以上）。とじしろを %4 mm 以上にしてください。</translation>
    </message>
</context>
</TS>
