// SPDX-License-Identifier: MIT
#pragma once

#include <QCoreApplication>
#include <QMainWindow>
#include <functional>
#include <map>
#include <memory>

#include "print/book_jobs.h"
#include "print/print_field.h"
#include "print/print_settings.h"

class BookMazes;
class PageView;
class PrintedBook;
class QAction;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSettings;
class QSpinBox;

// 迷路プリント's window: the book's settings as a form, a preview of its pages as they print,
// printing and saving, and the korvane-maze command for the same book. Every change of a field
// plans the book again; a book that cannot be made shows why beside the field to change, and
// printing and saving wait until it can.
class PrintWindow : public QMainWindow {
  Q_DECLARE_TR_FUNCTIONS(PrintWindow)

 public:
  // `store` keeps the settings from one start to the next; it outlives the window.
  explicit PrintWindow(QSettings& store, QWidget* parent = nullptr);
  ~PrintWindow() override;

  const PrintSettings& Settings() const { return settings_; }
  void SetSettings(const PrintSettings& settings);

  // What the window shows, for the tests.
  QString RefusalOf(PrintField field) const;
  bool CanPrint() const;
  bool CanSave() const;
  // The page shown is the page asked for, drawn.
  bool PreviewReady() const { return previewReady_; }
  int ShownPage() const { return page_; }
  int ShownPages() const;
  // A page as the preview draws it, at a resolution of the caller's.
  QImage PreviewPage(int page, int dotsPerInch);
  QString Command() const;

  // Where to save the PDF: the file dialog by default; an empty path cancels.
  std::function<QString(const QString& suggested)> ChooseFile;
  // Where the window's messages go: a message box by default.
  std::function<void(const QString& message)> ShowMessage;

  void NextSet();
  void SavePdf();
  void Print();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  QWidget* MakeForm();
  QWidget* MakePreview();
  QWidget* MakeCommand();
  void MakeActions();
  void AddRow(QFormLayout* form, const QString& label, QWidget* field, PrintField refused);
  void Connect();

  void ShowSettings();  // settings_ into the fields
  void ReadFields();    // the fields into settings_, then the book planned again
  void Replan();
  void ShowRefusal(PrintField field, const QString& message);
  void UpdateActions();
  void ShowPage();
  void Turn(int by);
  void ChooseAgeGrade(int index);

  QSettings& store_;
  PrintSettings settings_;
  std::shared_ptr<const PrintedBook> book_;
  int shownRequest_ = 0;  // the newest page asked of the worker
  bool previewReady_ = false;
  bool showing_ = false;  // the fields are being set from the settings
  bool working_ = false;  // a PDF is being written
  int page_ = 1;
  QString lastFile_;
  std::map<PrintField, QLabel*> refusals_;

  QComboBox* age_;
  QSpinBox* columns_;
  QSpinBox* rows_;
  QCheckBox* progression_;
  QSpinBox* lastColumns_;
  QSpinBox* lastRows_;
  QSpinBox* count_;
  QSpinBox* first_;
  QPushButton* nextSet_;
  QComboBox* perPage_;
  QComboBox* answers_;
  QComboBox* paper_;
  QDoubleSpinBox* paperWidth_;
  QDoubleSpinBox* paperHeight_;
  QComboBox* orientation_;
  QComboBox* design_;
  QLineEdit* designFile_;
  QPushButton* chooseDesign_;
  QLineEdit* title_;
  QLineEdit* author_;
  QCheckBox* nameLine_;
  QCheckBox* kana_;
  QCheckBox* twoSided_;
  QCheckBox* grayscale_;
  QDoubleSpinBox* gutter_;
  QDoubleSpinBox* margin_;

  PageView* view_;
  QLabel* pageLabel_;
  QPushButton* previous_;
  QPushButton* next_;
  QProgressBar* progress_;
  QPushButton* cancel_;
  QLabel* warning_;
  QComboBox* printPart_;
  QLineEdit* command_;
  QAction* print_;
  QAction* save_;

  BookJobs jobs_;  // last: stopped before anything it reports to goes
};
