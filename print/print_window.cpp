// SPDX-License-Identifier: MIT
#include "print/print_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QSpinBox>
#include <QSplitter>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>

#include "base/exception.h"
#include "print/age_grades.h"
#include "print/command_line.h"
#include "print/design_sheet.h"
#include "print/page_view.h"
#include "print/printed_book.h"

namespace {

// The window's translated name: its title, the caption of warnings, and the printed document's
// name when the book has no title.
QString Title() { return PrintWindow::tr("Maze Worksheets"); }

// A build that takes longer than this shows its progress bar.
constexpr int kProgressDelayMs = 150;

// How a paper name shows in the form: letter is Letter; a name ending in in loses those two
// letters and has x turned to ×, so 5x7in gives 5×7 in; any other is upper-cased, so a4 gives A4.
QString PaperLabel(const QString& name) {
  if (name == QLatin1String("letter")) return PrintWindow::tr("Letter");
  if (name.endsWith(QLatin1String("in"))) {
    QString sides = name.chopped(2);
    return sides.replace(QLatin1Char('x'), QStringLiteral("×")) + PrintWindow::tr(" in");
  }
  return name.toUpper();
}

// Accelerated, so holding an arrow steps faster through ranges as long as 1 to 10000.
QSpinBox* WholeNumberBox(int least, int most) {
  auto* box = new QSpinBox;
  box->setRange(least, most);
  box->setAccelerated(true);
  return box;
}

// One decimal place and 0 to most, the range LoadPrintSettings accepts for millimetres when most
// is 5080.
QDoubleSpinBox* MillimetreBox(double most) {
  auto* box = new QDoubleSpinBox;
  box->setRange(0, most);
  box->setDecimals(1);
  box->setSuffix(QStringLiteral(" mm"));
  return box;
}

// Picks the item whose data is `value`, or none.
void Choose(QComboBox* box, const QVariant& value) {
  // findData gives −1 for a value not in the box, which becomes index 0, the first item.
  box->setCurrentIndex(std::max(0, box->findData(value)));
}

// No margins, so the row lines up with single-widget fields; the stretch keeps its widgets to the
// left.
QWidget* InRow(std::initializer_list<QWidget*> widgets) {
  auto* row = new QWidget;
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  for (QWidget* widget : widgets) layout->addWidget(widget);
  layout->addStretch();
  return row;
}

// The widget a label's access key goes to: the field, or the first in its row that takes focus.
QWidget* FirstFocusable(QWidget* field) {
  // A row built by InRow takes no focus itself, so its first focusable child takes the label's
  // key, e.g. the columns box of the Size row; a row with none keeps the field.
  if (field->focusPolicy() != Qt::NoFocus) return field;
  for (QWidget* child : field->findChildren<QWidget*>()) {
    if (child->focusPolicy() != Qt::NoFocus) return child;
  }
  return field;
}

// A new label each time: one widget cannot sit in two rows.
QLabel* Times() { return new QLabel(QStringLiteral("×")); }

}  // namespace

PrintWindow::PrintWindow(QSettings& store, QWidget* parent)
    : QMainWindow(parent), store_(store), jobs_(this) {
  setWindowTitle(Title());
  // The file chooser and the warning are function members, so they can be replaced; by default
  // they open Qt's dialogs on this window.
  ChooseFile = [this](const QString& suggested) {
    return QFileDialog::getSaveFileName(this, tr("Save as PDF"), suggested,
                                        QStringLiteral("PDF (*.pdf)"));
  };
  ShowMessage = [this](const QString& message) { QMessageBox::warning(this, Title(), message); };
  auto* splitter = new QSplitter;
  // Form and preview are built before anything is loaded: ShowSettings and the paper check below
  // need their widgets.
  splitter->addWidget(MakeForm());
  splitter->addWidget(MakePreview());
  splitter->setStretchFactor(1, 1);
  auto* central = new QWidget;
  auto* layout = new QVBoxLayout(central);
  layout->addWidget(splitter, 1);
  layout->addWidget(MakeCommand());
  setCentralWidget(central);
  MakeActions();
  settings_ = LoadPrintSettings(store_);
  // A paper kept by a name the book does not know is the own size the form shows for it.
  if (paper_->findData(settings_.paper) < 0) settings_.paper.clear();
  lastFile_ = store_.value("lastFile").toString();
  // Fields are filled before Connect, so filling them starts no replanning; Replan then plans once
  // for the loaded settings.
  ShowSettings();
  Connect();
  Replan();
}

PrintWindow::~PrintWindow() = default;

QWidget* PrintWindow::MakeForm() {
  auto* form = new QFormLayout;
  form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);

  age_ = new QComboBox;
  age_->addItem(tr("Choose…"));
  // Index 0 is the Choose… prompt, so grade i of AgeGrades sits at index i + 1, as ChooseAgeGrade
  // expects.
  for (const AgeGrade& grade : AgeGrades()) age_->addItem(grade.Label());
  AddRow(form, tr("A&ge or grade"), age_, PrintField::None);

  // These ranges match those LoadPrintSettings accepts: sides to 4096, count to 10000, first to
  // 1000000000.
  columns_ = WholeNumberBox(1, 4096);
  rows_ = WholeNumberBox(1, 4096);
  columns_->setSuffix(tr(" columns"));
  rows_->setSuffix(tr(" rows"));
  AddRow(form, tr("&Size"), InRow({columns_, Times(), rows_}), PrintField::Sizes);
  progression_ = new QCheckBox(tr("Growing &up"));
  lastColumns_ = WholeNumberBox(1, 4096);
  lastRows_ = WholeNumberBox(1, 4096);
  lastColumns_->setSuffix(tr(" columns"));
  lastRows_->setSuffix(tr(" rows"));
  AddRow(form, QString(),
         InRow({progression_, new QLabel(tr("to")), lastColumns_, Times(), lastRows_}),
         PrintField::None);

  count_ = WholeNumberBox(1, 10000);
  count_->setSuffix(tr(" mazes"));
  AddRow(form, tr("&Number of mazes"), count_, PrintField::Count);
  first_ = WholeNumberBox(1, 1000000000);
  nextSet_ = new QPushButton(tr("Ne&xt set"));
  nextSet_->setToolTip(tr("Moves the number on by the number of mazes, for other mazes"));
  AddRow(form, tr("Num&ber of the first"), InRow({first_, nextSet_}), PrintField::None);

  perPage_ = new QComboBox;
  answers_ = new QComboBox;
  // Each item's data is the PrintSettings value itself, so Choose and ReadFields pass between
  // settings and box with no table.
  answers_->addItem(tr("Automatic"), PrintSettings::kAutomaticAnswers);
  for (int n : BookMazesAPage()) {
    perPage_->addItem(QString::number(n), n);
    answers_->addItem(QString::number(n), n);
  }
  answers_->addItem(tr("No answers"), PrintSettings::kNoAnswers);
  AddRow(form, tr("Mazes a &page"), perPage_, PrintField::PerPage);
  AddRow(form, tr("&Answers a page"), answers_, PrintField::AnswersPerPage);

  paper_ = new QComboBox;
  for (const QString& name : BookPaperNames()) paper_->addItem(PaperLabel(name), name);
  // The last item's data is an empty paper name, the own size; ShowSettings falls back to it for a
  // name the box lacks.
  paper_->addItem(tr("Other (mm)"), QString());
  paperWidth_ = MillimetreBox(5080);
  paperHeight_ = MillimetreBox(5080);
  AddRow(form, tr("Pape&r"), InRow({paper_, paperWidth_, Times(), paperHeight_}),
         PrintField::Paper);
  orientation_ = new QComboBox;
  orientation_->addItem(tr("Automatic"), PrintSettings::kAutomaticOrientation);
  orientation_->addItem(tr("Portrait"), PrintSettings::kPortrait);
  orientation_->addItem(tr("Landscape"), PrintSettings::kLandscape);
  AddRow(form, tr("&Orientation"), orientation_, PrintField::Orientation);

  design_ = new QComboBox;
  for (const DesignChoice& choice : BuiltInDesignChoices()) {
    design_->addItem(choice.label, QString::fromLatin1(choice.resource));
  }
  // Likewise for designs: Other, last, with empty data, stands for a bitmap path typed in
  // designFile_.
  design_->addItem(tr("Other"), QString());
  designFile_ = new QLineEdit;
  designFile_->setPlaceholderText(tr("Bitmap file"));
  chooseDesign_ = new QPushButton(tr("Browse…"));
  AddRow(form, tr("&Design"), InRow({design_, designFile_, chooseDesign_}), PrintField::Design);
  grayscale_ = new QCheckBox(tr("Gra&yscale"));
  grayscale_->setToolTip(tr("The pictures' colours as shades of gray, for printing in black and white"));
  AddRow(form, QString(), grayscale_, PrintField::None);

  title_ = new QLineEdit;
  title_->setPlaceholderText(tr("None (no title page)"));
  AddRow(form, tr("&Title"), title_, PrintField::Title);
  author_ = new QLineEdit;
  AddRow(form, tr("Aut&hor"), author_, PrintField::Author);
  nameLine_ = new QCheckBox(tr("&Lines for the name and the date"));
  AddRow(form, QString(), nameLine_, PrintField::NameLine);
  kana_ = new QCheckBox(tr("&Kana for the lower grades"));
  kana_->setToolTip(tr("The book's own words (maze, answer, name, date) in hiragana"));
  AddRow(form, QString(), kana_, PrintField::Kana);
  twoSided_ = new QCheckBox(tr("T&wo-sided"));
  AddRow(form, QString(), twoSided_, PrintField::TwoSided);
  gutter_ = MillimetreBox(5080);
  AddRow(form, tr("Gutt&er"), gutter_, PrintField::Gutter);
  margin_ = MillimetreBox(5080);
  AddRow(form, tr("&Margin"), margin_, PrintField::Margin);

  // Named for the tests, which find the fields as a user does, one by one.
  age_->setObjectName(QStringLiteral("age"));
  columns_->setObjectName(QStringLiteral("columns"));
  rows_->setObjectName(QStringLiteral("rows"));
  progression_->setObjectName(QStringLiteral("progression"));
  lastColumns_->setObjectName(QStringLiteral("lastColumns"));
  lastRows_->setObjectName(QStringLiteral("lastRows"));
  count_->setObjectName(QStringLiteral("count"));
  first_->setObjectName(QStringLiteral("first"));
  nextSet_->setObjectName(QStringLiteral("nextSet"));
  perPage_->setObjectName(QStringLiteral("perPage"));
  answers_->setObjectName(QStringLiteral("answersPerPage"));
  paper_->setObjectName(QStringLiteral("paper"));
  paperWidth_->setObjectName(QStringLiteral("paperWidth"));
  paperHeight_->setObjectName(QStringLiteral("paperHeight"));
  orientation_->setObjectName(QStringLiteral("orientation"));
  design_->setObjectName(QStringLiteral("design"));
  designFile_->setObjectName(QStringLiteral("designFile"));
  title_->setObjectName(QStringLiteral("title"));
  author_->setObjectName(QStringLiteral("author"));
  nameLine_->setObjectName(QStringLiteral("nameLine"));
  kana_->setObjectName(QStringLiteral("kana"));
  twoSided_->setObjectName(QStringLiteral("twoSided"));
  grayscale_->setObjectName(QStringLiteral("grayscale"));
  gutter_->setObjectName(QStringLiteral("gutter"));
  margin_->setObjectName(QStringLiteral("margin"));
  // The form scrolls only up and down; its minimum width is the form's own width plus 24 pixels,
  // so no field is cut off at the side.
  auto* inner = new QWidget;
  inner->setLayout(form);
  auto* scroll = new QScrollArea;
  scroll->setWidget(inner);
  scroll->setWidgetResizable(true);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll->setMinimumWidth(inner->sizeHint().width() + 24);
  return scroll;
}

void PrintWindow::AddRow(QFormLayout* form, const QString& label, QWidget* field,
                         PrintField refused) {
  // A row with no label spans the form; a labelled row's access key goes to the field's first
  // focusable widget.
  if (label.isEmpty()) {
    form->addRow(field);
  } else {
    auto* name = new QLabel(label);
    name->setBuddy(FirstFocusable(field));
    form->addRow(name, field);
  }
  // Each field named gets its own red message under its row; all rows for None share one, the
  // first made, which sits under the age row since that row is added first.
  if (refused == PrintField::None && refusals_.contains(PrintField::None)) return;
  auto* message = new QLabel;
  message->setWordWrap(true);
  message->setStyleSheet(QStringLiteral("color: #b00020"));
  message->hide();
  refusals_[refused] = message;
  form->addRow(message);
}

// The progress bar and its Cancel stay hidden until a build runs past kProgressDelayMs, and the
// warning label until a plan has warnings.
QWidget* PrintWindow::MakePreview() {
  view_ = new PageView;
  previous_ = new QPushButton(tr("◀ Previous"));
  next_ = new QPushButton(tr("Next ▶"));
  pageLabel_ = new QLabel;
  pageLabel_->setAlignment(Qt::AlignCenter);
  progress_ = new QProgressBar;
  progress_->hide();
  cancel_ = new QPushButton(tr("Cancel"));
  cancel_->hide();
  warning_ = new QLabel;
  warning_->setWordWrap(true);
  warning_->hide();
  auto* turning = new QHBoxLayout;
  turning->addWidget(previous_);
  turning->addWidget(pageLabel_, 1);
  turning->addWidget(next_);
  auto* building = new QHBoxLayout;
  building->addWidget(progress_, 1);
  building->addWidget(cancel_);
  auto* panel = new QWidget;
  auto* layout = new QVBoxLayout(panel);
  layout->addWidget(view_, 1);
  layout->addLayout(turning);
  layout->addLayout(building);
  layout->addWidget(warning_);
  return panel;
}

// The command line is read-only; Copy puts its whole text on the clipboard.
QWidget* PrintWindow::MakeCommand() {
  command_ = new QLineEdit;
  command_->setReadOnly(true);
  auto* copy = new QPushButton(tr("&Copy"));
  connect(copy, &QPushButton::clicked, this,
          [this] { QGuiApplication::clipboard()->setText(command_->text()); });
  auto* label = new QLabel(tr("The command that makes the same book:"));
  label->setBuddy(command_);
  auto* panel = new QWidget;
  auto* layout = new QVBoxLayout(panel);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* row = new QHBoxLayout;
  row->addWidget(label);
  row->addWidget(command_, 1);
  row->addWidget(copy);
  layout->addLayout(row);
  return panel;
}

// print_ and save_ are kept for UpdateActions, CanPrint and CanSave; printPart_'s items are read
// by index in Print, so their order (both, puzzles, answers) must stay.
void PrintWindow::MakeActions() {
  QMenu* file = menuBar()->addMenu(tr("&File"));
  print_ = file->addAction(tr("&Print…"), this, [this] { Print(); });
  print_->setShortcut(QKeySequence::Print);
  save_ = file->addAction(tr("&Save as PDF…"), this, [this] { SavePdf(); });
  save_->setShortcut(QKeySequence::Save);
  file->addSeparator();
  QAction* quit = file->addAction(tr("&Quit"), this, [this] { close(); });
  quit->setShortcut(QKeySequence::Quit);

  QToolBar* tools = addToolBar(tr("Print"));
  tools->setMovable(false);
  tools->setToolButtonStyle(Qt::ToolButtonTextOnly);
  tools->addAction(print_);
  printPart_ = new QComboBox;
  printPart_->addItem(tr("Puzzles and answers"));
  printPart_->addItem(tr("Puzzles only"));
  printPart_->addItem(tr("Answers only"));
  printPart_->setToolTip(
      tr("Puzzles and answers can be printed as separate jobs (copies in the print dialog)"));
  tools->addWidget(printPart_);
  tools->addSeparator();
  tools->addAction(save_);
}

void PrintWindow::Connect() {
  // Every field change goes through ReadFields, which reads the whole form again and replans.
  const auto changed = [this] { ReadFields(); };
  for (QSpinBox* box : {columns_, rows_, lastColumns_, lastRows_, count_, first_}) {
    connect(box, &QSpinBox::valueChanged, this, changed);
  }
  for (QDoubleSpinBox* box : {paperWidth_, paperHeight_, gutter_, margin_}) {
    connect(box, &QDoubleSpinBox::valueChanged, this, changed);
  }
  for (QComboBox* box : {perPage_, answers_, paper_, orientation_, design_}) {
    connect(box, &QComboBox::currentIndexChanged, this, changed);
  }
  for (QCheckBox* box : {progression_, nameLine_, kana_, twoSided_, grayscale_}) {
    connect(box, &QCheckBox::toggled, this, changed);
  }
  for (QLineEdit* line : {title_, author_, designFile_}) {
    connect(line, &QLineEdit::textChanged, this, changed);
  }
  // activated, not currentIndexChanged: only a choice by the user applies a grade, choosing the
  // same grade again applies it again, and ShowSettings never touches this box.
  connect(age_, &QComboBox::activated, this, [this](int index) { ChooseAgeGrade(index); });
  connect(nextSet_, &QPushButton::clicked, this, [this] { NextSet(); });
  connect(chooseDesign_, &QPushButton::clicked, this, [this] {
    const QString file = QFileDialog::getOpenFileName(this, tr("Open a design"),
                                                      designFile_->text(), tr("Bitmaps (*.bmp)"));
    if (!file.isEmpty()) designFile_->setText(file);
  });
  connect(previous_, &QPushButton::clicked, this, [this] { Turn(-1); });
  connect(next_, &QPushButton::clicked, this, [this] { Turn(1); });
  // Cancel stops the preview's build; its done then shows Cancelled.
  connect(cancel_, &QPushButton::clicked, this, [this] { jobs_.CancelAll(); });
  // A resize asks for the page again at the new fitting resolution; requests made before it are
  // dropped by the request counter.
  view_->OnResized = [this] { ShowPage(); };
}

// Takes settings from outside the form: the fields are filled without replanning one by one, then
// Replan runs once.
void PrintWindow::SetSettings(const PrintSettings& settings) {
  settings_ = settings;
  ShowSettings();
  Replan();
}

void PrintWindow::ShowSettings() {
  // Each setter below fires its change signal; showing_ makes ReadFields return, else the first
  // setter would read the half-filled form back over settings_.
  showing_ = true;
  const PrintSettings& s = settings_;
  columns_->setValue(s.columns);
  rows_->setValue(s.rows);
  progression_->setChecked(s.progression);
  lastColumns_->setValue(s.lastColumns);
  lastRows_->setValue(s.lastRows);
  count_->setValue(s.count);
  first_->setValue(s.first);
  Choose(perPage_, s.perPage);
  Choose(answers_, s.answersPerPage);
  const int paper = paper_->findData(s.paper);
  // A paper name the box lacks shows as the last item, the own size.
  paper_->setCurrentIndex(paper >= 0 ? paper : paper_->count() - 1);
  paperWidth_->setValue(s.paperWidth);
  paperHeight_->setValue(s.paperHeight);
  Choose(orientation_, s.orientation);
  const int design = design_->findData(s.design);
  // A design that is no built-in name is taken as a file: Other is chosen and the path shown in
  // designFile_; a built-in design clears the path.
  design_->setCurrentIndex(design >= 0 ? design : design_->count() - 1);
  designFile_->setText(design >= 0 ? QString() : s.design);
  title_->setText(s.title);
  author_->setText(s.author);
  nameLine_->setChecked(s.nameLine);
  kana_->setChecked(s.kana);
  twoSided_->setChecked(s.twoSided);
  grayscale_->setChecked(s.grayscale);
  gutter_->setValue(s.gutter);
  margin_->setValue(s.margin);
  showing_ = false;
}

// Rebuilds every setting from the form, whichever field changed, then replans; does nothing while
// ShowSettings fills the form.
void PrintWindow::ReadFields() {
  if (showing_) return;
  PrintSettings& s = settings_;
  s.columns = columns_->value();
  s.rows = rows_->value();
  s.progression = progression_->isChecked();
  s.lastColumns = lastColumns_->value();
  s.lastRows = lastRows_->value();
  s.count = count_->value();
  s.first = first_->value();
  s.perPage = perPage_->currentData().toInt();
  s.answersPerPage = answers_->currentData().toInt();
  s.paper = paper_->currentData().toString();
  s.paperWidth = paperWidth_->value();
  s.paperHeight = paperHeight_->value();
  s.orientation = orientation_->currentData().toInt();
  const QString design = design_->currentData().toString();
  // Other carries empty data, so the design is then the typed path; an empty path leaves the
  // design empty.
  s.design = design.isEmpty() ? designFile_->text() : design;
  s.title = title_->text();
  s.author = author_->text();
  s.nameLine = nameLine_->isChecked();
  s.kana = kana_->isChecked();
  s.twoSided = twoSided_->isChecked();
  s.grayscale = grayscale_->isChecked();
  s.gutter = gutter_->value();
  s.margin = margin_->value();
  Replan();
}

void PrintWindow::ChooseAgeGrade(int index) {
  // Index 0 (the prompt) and anything past the list change nothing; index 3 is grades[2], 5・6歳:
  // 8×8 growing to 13×13, two a page.
  if (index <= 0 || index > static_cast<int>(AgeGrades().size())) return;
  SetSettings(WithAgeGrade(settings_, AgeGrades()[static_cast<size_t>(index - 1)]));
}

// Sets first_ rather than settings_, so the box's change signal reads the form and replans; first
// 1 with 4 mazes gives 5, capped at the box's 1000000000.
void PrintWindow::NextSet() {
  // The mazes after this set's last: another worksheet, never the same mazes.
  first_->setValue(std::min(first_->maximum(), settings_.first + settings_.count));
}

void PrintWindow::Replan() {
  // Every change is kept in the store at once, not only when the window closes.
  SavePrintSettings(store_, settings_);
  const bool ownPaper = settings_.paper.isEmpty();
  paperWidth_->setEnabled(ownPaper);
  paperHeight_->setEnabled(ownPaper);
  lastColumns_->setEnabled(settings_.progression);
  lastRows_->setEnabled(settings_.progression);
  // Read from the box: settings_.design holds the typed path when Other is chosen, so its
  // emptiness cannot tell Other from a built-in name.
  const bool ownDesign = design_->currentData().toString().isEmpty();
  designFile_->setEnabled(ownDesign);
  chooseDesign_->setEnabled(ownDesign);
  // The command names the last file saved, or maze.pdf before any.
  command_->setText(
      KorvaneMazeCommand(settings_, lastFile_.isEmpty() ? tr("maze.pdf") : lastFile_));
  // Every refusal is hidden before planning; at most one is shown again below.
  for (auto& [field, label] : refusals_) label->hide();

  PrintedBook::Planned planned = PrintedBook::Plan(settings_);
  previewReady_ = false;
  // A refusal leaves no book: the running build is cancelled, the preview emptied, and printing
  // and saving disabled through UpdateActions.
  if (const FieldRefusal* refusal = std::get_if<FieldRefusal>(&planned)) {
    book_.reset();
    jobs_.CancelAll();
    ShowRefusal(refusal->field, refusal->message);
    view_->SetPage(QImage());
    pageLabel_->setText(QString());
    warning_->hide();
    UpdateActions();
    return;
  }
  book_ = std::get<std::shared_ptr<const PrintedBook>>(planned);
  const QStringList warnings = book_->Warnings();
  warning_->setText(warnings.join(QLatin1Char('\n')));
  warning_->setVisible(!warnings.isEmpty());
  // The page is kept across replans but brought into the new book: page 5 of a book now 3 pages
  // long becomes 3.
  page_ = std::clamp(page_, 1, book_->PageCount());
  ShowPage();
}

void PrintWindow::ShowPage() {
  // While a file is written or pages printed, the random source is theirs.
  if (!book_ || working_) return;
  // previewReady_ stays false until this request's image is shown; the progress timer and
  // PreviewPage read it.
  previewReady_ = false;
  UpdateActions();
  pageLabel_->setText(tr("%1 / %2 pages").arg(page_).arg(book_->PageCount()));
  // The page's mazes are built and the page painted off the GUI thread; only the newest
  // request's image is shown.
  const std::shared_ptr<const PrintedBook> book = book_;
  const int page = page_;
  // Fixed at request time from the view's present size; a later resize makes a new request.
  const int dotsPerInch = view_->FittingDotsPerInch(book->PageMillimetres());
  // Each request takes the next number; its progress, timer and done act only while shownRequest_
  // still equals it.
  const int shown = ++shownRequest_;
  auto image = std::make_shared<QImage>();
  // Shared by this request's progress calls on the worker, so a percent is posted to the GUI
  // thread only when it changes: 37 of 120 is 30 and 38 of 120 is 31, each posted once.
  auto percentShown = std::make_shared<int>(-1);
  QPointer<PrintWindow> self(this);
  const auto progress = [self, shown, percentShown](int done, int all) {
    // With nothing to build (all 0) the page counts as done, 100, and no division by zero happens.
    const int percent = all ? done * 100 / all : 100;
    if (percent == *percentShown) return;
    *percentShown = percent;
    // self is a QPointer, so a window gone before the posted call runs is skipped.
    QMetaObject::invokeMethod(
        self,
        [self, shown, percent] {
          if (self && self->shownRequest_ == shown) self->progress_->setValue(percent);
        },
        Qt::QueuedConnection);
  };
  progress_->setValue(0);
  // With this as context the timer goes with the window; a page shown within kProgressDelayMs
  // never shows the bar.
  QTimer::singleShot(kProgressDelayMs, this, [this, shown] {
    if (shownRequest_ == shown && !previewReady_) {
      progress_->show();
      cancel_->show();
    }
  });
  // Run replaces a request still waiting and asks a running one to stop; their done calls then
  // fail the request check.
  jobs_.Run(
      [book, page, dotsPerInch, image, progress](const std::atomic<bool>& cancel) {
        // A walk of the one page: its mazes arrive built and the page is painted from them at
        // dotsPerInch; returning true lets the walk go on.
        book->WalkPages(
            page, page,
            [&](int, const BookMazes& mazes) {
              *image = book->PageImage(mazes, page, dotsPerInch);
              return true;
            },
            progress, cancel);
      },
      [this, shown, image](const QString& error, bool cancelled) {
        if (shownRequest_ != shown) return;
        progress_->hide();
        cancel_->hide();
        if (!error.isEmpty()) {
          view_->SetPage(QImage());
          pageLabel_->setText(error);
        } else if (cancelled || image->isNull()) {
          pageLabel_->setText(tr("Cancelled"));
        } else {
          view_->SetPage(*image);
          previewReady_ = true;
        }
        UpdateActions();
      });
}

void PrintWindow::ShowRefusal(PrintField field, const QString& message) {
  // A field with no message of its own shows its refusal under the shared None label, which at()
  // finds because the age row made it.
  QLabel* label = refusals_.at(refusals_.contains(field) ? field : PrintField::None);
  label->setText(message);
  label->show();
}

QString PrintWindow::RefusalOf(PrintField field) const {
  const auto found = refusals_.find(field);
  // Empty for a field whose label is hidden or which has none of its own.
  return found != refusals_.end() && !found->second->isHidden() ? found->second->text() : QString();
}

// Both read the actions' state as UpdateActions last left it.
bool PrintWindow::CanPrint() const { return print_->isEnabled(); }
bool PrintWindow::CanSave() const { return save_->isEnabled(); }

int PrintWindow::ShownPages() const { return book_ ? book_->PageCount() : 0; }

QString PrintWindow::Command() const { return command_->text(); }

// Blocks: the worker is stopped first, since the page's mazes come from the same random source,
// then the page is built here; a preview that was stopped is asked for again.
QImage PrintWindow::PreviewPage(int page, int dotsPerInch) {
  if (!book_) return {};
  jobs_.StopAndWait();
  const QImage image = book_->PageImage(page, dotsPerInch);
  if (!previewReady_) ShowPage();
  return image;
}

void PrintWindow::UpdateActions() {
  // Printing and saving need a book and no file or print under way.
  print_->setEnabled(book_ && !working_);
  save_->setEnabled(book_ && !working_);
  // The part choice only matters when the book has answers; without them it returns to both, so
  // Print takes every page.
  printPart_->setEnabled(book_ && book_->ShowsAnswers());
  if (book_ && !book_->ShowsAnswers()) printPart_->setCurrentIndex(0);
  previous_->setEnabled(book_ && page_ > 1);
  next_->setEnabled(book_ && page_ < book_->PageCount());
}

void PrintWindow::Turn(int by) {
  if (!book_) return;
  // Clamped at both ends: Previous on page 1 stays on 1.
  page_ = std::clamp(page_ + by, 1, book_->PageCount());
  ShowPage();
}

void PrintWindow::SavePdf() {
  if (!CanSave()) return;
  const QString suggested = lastFile_.isEmpty() ? tr("maze.pdf") : lastFile_;
  QString path = ChooseFile(suggested);
  if (path.isEmpty()) return;
  // book gets .pdf; Book.PDF is kept as it is.
  if (!path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) path += QLatin1String(".pdf");
  // working_ disables the actions and makes ShowPage do nothing until done clears it.
  working_ = true;
  UpdateActions();
  auto* dialog = new QProgressDialog(tr("Writing the PDF…"), tr("Cancel"), 0, 100, this);
  dialog->setWindowModality(Qt::WindowModal);
  // Shown only after 300 ms; autoClose and autoReset are off because the dialog lives until done
  // deletes it, not until it reaches 100.
  dialog->setMinimumDuration(300);
  dialog->setAutoClose(false);
  dialog->setAutoReset(false);
  connect(dialog, &QProgressDialog::canceled, this, [this] { jobs_.CancelAll(); });
  const std::shared_ptr<const PrintedBook> book = book_;
  // The dialog may be gone when a posted progress call runs; the QPointer turns that call into
  // nothing.
  QPointer<QProgressDialog> shown(dialog);
  const auto progress = [shown](int done, int all) {
    const int percent = all ? done * 100 / all : 100;
    QMetaObject::invokeMethod(
        shown,
        [shown, percent] {
          if (shown) shown->setValue(percent);
        },
        Qt::QueuedConnection);
  };
  // Run stops the preview's build: the file takes the random source.
  jobs_.Run([book, path,
             progress](const std::atomic<bool>& cancel) { book->WritePdf(path, progress, cancel); },
            [this, dialog, path](const QString& error, bool cancelled) {
              dialog->deleteLater();
              working_ = false;
              UpdateActions();
              // An error that comes with a cancel is not shown.
              if (!error.isEmpty() && !cancelled) {
                ShowMessage(tr("The PDF could not be saved.\n%1").arg(error));
              } else if (!cancelled) {
                // Kept only on success: the next Save suggests it and the command names it.
                lastFile_ = path;
                store_.setValue("lastFile", lastFile_);
              }
              // The preview's build gave way to the file: it is made again.
              Replan();
            });
}

void PrintWindow::Print() {
  if (!CanPrint()) return;
  const std::shared_ptr<const PrintedBook> book = book_;
  QPrinter printer(QPrinter::HighResolution);
  // Full page: the painter's origin is the paper's corner, so the book's own margins from its page
  // layout apply.
  printer.setFullPage(true);
  printer.setPageLayout(book->PageLayout());
  printer.setDocName(settings_.title.isEmpty() ? Title() : settings_.title);
  printer.setCreator(Title());
  // The part chosen: puzzles (with the title page), answers, or both.
  int from = 1;
  int to = book->PageCount();
  // Puzzles only is 1 to PuzzlePages, answers only the page after to the end: with 3 puzzle pages
  // of 5, answers only is 4 to 5.
  if (printPart_->currentIndex() == 1) to = book->PuzzlePages();
  if (printPart_->currentIndex() == 2) from = book->PuzzlePages() + 1;
  printer.setFromTo(from, to);
  QPrintDialog dialog(&printer, this);
  dialog.setMinMax(from, to);
  dialog.setOption(QAbstractPrintDialog::PrintPageRange);
  if (dialog.exec() != QDialog::Accepted) return;
  // A range the user typed is cut to the part chosen: asking for 1 to 5 with answers only still
  // prints 4 to 5.
  if (printer.printRange() == QPrinter::PageRange) {
    from = std::max(from, printer.fromPage());
    to = std::min(to, printer.toPage());
  }
  // The minimum is from − 1, so after page p the bar stands at p: empty at the start, full after
  // the last.
  QProgressDialog progress(tr("Printing…"), tr("Cancel"), from - 1, to, this);
  progress.setWindowModality(Qt::WindowModal);
  progress.setMinimumDuration(0);  // modal at once: no field changes while the pages are walked
  QPainter painter;
  // Fails before anything is stopped or disabled, so returning here leaves the window as it was.
  if (!painter.begin(&printer)) {
    ShowMessage(tr("Printing cannot begin."));
    return;
  }
  // Each page painted as soon as its mazes are built, the window kept alive between them; the
  // preview's walk gives way (one random source) and is made again after.
  jobs_.StopAndWait();
  previewReady_ = false;
  // processEvents below runs the window's events; working_ keeps ShowPage and the actions from
  // starting other work meanwhile.
  working_ = true;
  UpdateActions();
  // Never set: only the progress dialog's Cancel stops this walk, through the page callback.
  const std::atomic<bool> never{false};
  try {
    const bool whole = book->WalkPages(
        from, to,
        [&](int page, const BookMazes& mazes) {
          // Every page but the first starts a new sheet; the first is already open.
          if (page > from) printer.newPage();
          book->Paint(painter, mazes, page);
          progress.setValue(page);
          // false stops the walk, and WalkPages then answers false, aborting the job.
          return !progress.wasCanceled();
        },
        [](int, int) { QCoreApplication::processEvents(); }, never);
    if (!whole) printer.abort();
  } catch (const Exception& e) {
    printer.abort();
    ShowMessage(QString::fromStdString(e.Message()));
  }
  if (printer.printerState() != QPrinter::Aborted) painter.end();
  working_ = false;
  // The preview given up at StopAndWait is built again.
  ShowPage();
}

void PrintWindow::closeEvent(QCloseEvent* event) {
  // Settings are kept and written out now; the worker is only asked to stop here, and jobs_'s
  // destructor waits for it.
  SavePrintSettings(store_, settings_);
  store_.sync();
  jobs_.CancelAll();
  event->accept();
}
