// SPDX-License-Identifier: MIT
// A form built from its window description, and descriptions that are refused.
#include <QApplication>
#include <QFontInfo>
#include <QIcon>
#include <QStatusBar>
#include <QWidget>

#include "base/exception.h"
#include "toolkit/form_description.h"
#include "toolkit/menus.h"
#include "toolkit/timer.h"
#include "window_test_support.h"

namespace {

// A form built from the test description TWINDOW, or refused.
class DescribedFormTest : public ModalAnswers {};

// TestForm builds the form from the TWINDOW description. The caption, client size and constraints
// must match it.
TEST_F(DescribedFormTest, TheFormHasTheDescribedPropertiesAndComponents) {
  TestForm form(Application);
  EXPECT_EQ(form.Caption(), "迷路");
  EXPECT_EQ(form.Window()->windowTitle().toStdString(), "迷路");
  EXPECT_EQ(form.ClientWidth(), 300);
  EXPECT_EQ(form.ClientHeight(), 200);
  EXPECT_EQ(form.Window()->minimumSize(), QSize(200, 200)) << "no frame offscreen";
  // A built form stays hidden until Show is called.
  EXPECT_FALSE(form.Visible());

  // Component<T> finds a component by name and type, and Bounds gives its rectangle.
  auto* board = form.Component<TImage>("Board");
  EXPECT_EQ(TestForm::Bounds(board), Rect(0, 0, 300, 180));
  EXPECT_EQ(board->Anchors(), akLeft | akTop | akRight | akBottom);
  EXPECT_EQ(board->Picture(), nullptr);
  auto* bar = form.Component<TStatusBar>("StatusBar1");
  EXPECT_EQ(bar->Align(), alBottom) << "the default alignment of a status bar";
  // The status bar takes the bottom rows, from 181 to 200, under the board's 0 to 180.
  EXPECT_EQ(TestForm::Bounds(bar), Rect(0, 181, 300, 200));
  EXPECT_TRUE(static_cast<QStatusBar*>(bar->Widget())->isSizeGripEnabled());

  auto* menu = form.Component<TMainMenu>("MainMenu1");
  EXPECT_EQ(form.Menu(), menu);
  ASSERT_EQ(menu->Count(), 3);
  EXPECT_EQ(menu->Items(1)->Name(), "E1");
  // Menu items can be found by name, like any other component.
  EXPECT_EQ(form.Component<TMenuItem>("C1")->ShortCut(), 16451) << "menu items are components";

  auto* timer = form.Component<TTimer>("Timer1");
  EXPECT_FALSE(timer->Enabled());
  // The description gives no interval, so the default of 1000 applies.
  EXPECT_EQ(timer->Interval(), 1000) << "not stored: the default";
  auto* dialog = form.Component<TOpenPictureDialog>("OpenBitDialog");
  EXPECT_EQ(dialog->DefaultExt(), "bmp");
  EXPECT_EQ(dialog->Filter(), "ビットマップ (*.bmp)|*.bmp");

  // An unknown name gives nullptr from FindComponent. A known name asked for as the wrong type
  // makes Component throw.
  EXPECT_EQ(form.FindComponent("Nothing"), nullptr);
  EXPECT_THROW(form.Component<TTimer>("Board"), Exception);
}

TEST_F(DescribedFormTest, TheFormColourAndFontAreTheDescribedOnes) {
  TestForm form(Application);
  // The board's parent is the client area, which fills its background with the form colour.
  QWidget* client = form.Component<TControl>("Board")->Widget()->parentWidget();
  EXPECT_TRUE(client->autoFillBackground());
  // Only the colour bits are compared; rgb() also carries alpha.
  EXPECT_EQ(client->palette().color(QPalette::Window).rgb() & 0xFFFFFF,
            ColorToRGB(clBtnFace) & 0xFFFFFF);
  const QFont font = form.Window()->font();
  EXPECT_EQ(font.family().toStdString(), "ＭＳ Ｐゴシック");
  EXPECT_EQ(font.pixelSize(), 12);
  // The Windows name resolves to an installed Japanese font, not to DejaVu Sans.
  EXPECT_EQ(QFontInfo(font).family().toStdString(), "IPAPGothic");
  EXPECT_EQ(form.Window()->palette().color(QPalette::WindowText).rgb() & 0xFFFFFF,
            ColorToRGB(clWindowText) & 0xFFFFFF);
}

TEST_F(DescribedFormTest, TheProgramIconIsTheApplicationsAndTheWindows) {
  // The test resources carry an icon, so Initialize found it.
  EXPECT_FALSE(QApplication::windowIcon().isNull());
  // The window of a built form carries the program icon too.
  TestForm form(Application);
  EXPECT_FALSE(form.Window()->windowIcon().isNull());
}

TEST_F(DescribedFormTest, ABuiltPictureIsPaintedFromTheBitmap) {
  TestForm form(Application);
  auto* board = form.Component<TImage>("Board");
  // The bitmap is handed to the image, and Picture() returns it from then on as a plain pointer.
  auto picture = std::make_unique<TBitmap>();
  picture->SetWidth(4);
  picture->SetHeight(3);
  board->SetPicture(std::move(picture));
  TBrush* brush = board->Picture()->Canvas()->Brush();
  brush->Color = 0xFF0000;
  board->Picture()->Canvas()->FillRect(Rect(0, 0, 2, 3));
  // The form is shown and events are processed, so the board is laid out and painted before grab.
  form.Show();
  Application->ProcessMessages();
  const QImage shot = board->Widget()->grab().toImage();
  EXPECT_EQ(shot.pixel(0, 0) & 0xFFFFFF, 0xFF0000u);
  // Only columns 0 and 1 were filled, so pixel (3, 2) keeps the white of a new bitmap.
  EXPECT_EQ(shot.pixel(3, 2) & 0xFFFFFF, 0xFFFFFFu) << "a new bitmap is white";
  // The image paints all of itself: beyond its picture the form's colour shows.
  ASSERT_GT(shot.width(), 4);
  ASSERT_GT(shot.height(), 3);
  const QRgb face = ColorToRGB(clBtnFace) & 0xFFFFFF;
  // Column 4 and row 3 lie just past the 4 x 3 picture.
  EXPECT_EQ(shot.pixel(4, 0) & 0xFFFFFF, face);
  EXPECT_EQ(shot.pixel(0, 3) & 0xFFFFFF, face);
  EXPECT_EQ(shot.pixel(shot.width() - 1, shot.height() - 1) & 0xFFFFFF, face);
}

TEST_F(DescribedFormTest, AMissingDescriptionIsRefused) {
  try {
    // The second argument names the description to build from; no description by that name means
    // an exception.
    TestForm form(Application, "NO_SUCH_FORM");
    FAIL() << "built without a description";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "ウィンドウ記述 NO_SUCH_FORM が見つかりません。");
  }
}

// A test resource that must be refused, and a fragment its message must contain.
struct BadResource {
  const char* name;
  const char* fragment;
};

// Deriving from both gives the ModalAnswers fixture and a parameter.
class BadResourceTest : public ModalAnswers, public ::testing::WithParamInterface<BadResource> {};

TEST_P(BadResourceTest, IsRefusedWithAMessage) {
  try {
    TestForm form(Application, GetParam().name);
    FAIL() << "built from a broken description";
  } catch (const Exception& e) {
    // The message must name the resource as well as the problem.
    EXPECT_NE(e.Message().find(GetParam().name), std::string::npos) << e.Message();
    EXPECT_NE(e.Message().find(GetParam().fragment), std::string::npos) << e.Message();
  }
}

INSTANTIATE_TEST_SUITE_P(Resources, BadResourceTest,
                         ::testing::Values(BadResource{"TBADHANDLER", "ハンドラ NoSuchHandler"},
                                           BadResource{"TBADJSON", "JSON として読めません"}));

// A piece of JSON that must be refused, the label the test case is named by, and a fragment of the
// expected message.
struct BadDescription {
  const char* label;
  const char* json;
  const char* fragment;  // the message names what is wrong
};

class BadDescriptionTest : public ::testing::TestWithParam<BadDescription> {};

TEST_P(BadDescriptionTest, IsRefusedWithAMessage) {
  try {
    // ParseFormDescription is called directly on the JSON text, under the name TTEST.
    ParseFormDescription(GetParam().json, "TTEST");
    FAIL() << "accepted";
  } catch (const Exception& e) {
    // rfind with position 0 checks that the message starts with the description's name.
    EXPECT_EQ(e.Message().rfind("ウィンドウ記述 TTEST", 0), 0u) << e.Message();
    EXPECT_NE(e.Message().find(GetParam().fragment), std::string::npos) << e.Message();
  }
}

// FORM is the smallest accepted form. rest is joined into it by string literal concatenation; for
// example, FORM(", \"Left\": 1.5") ends with "ClientHeight": 80, "Left": 1.5}. ONE puts a
// components array into it.
#define FORM(rest) "{\"class\": \"TX\", \"ClientWidth\": 100, \"ClientHeight\": 80" rest "}"
#define ONE(component) FORM(", \"components\": [" component "]")

// Each case breaks one rule, and its fragment names the key or value at fault.
INSTANTIATE_TEST_SUITE_P(
    Table, BadDescriptionTest,
    ::testing::Values(
        BadDescription{"NotJson", "{\"class\": ", "JSON として読めません"},
        BadDescription{"NotAnObject", "[1, 2]", "JSON オブジェクトではありません"},
        BadDescription{"NoClass", "{\"ClientWidth\": 1, \"ClientHeight\": 1}",
                       "class がありません"},
        BadDescription{"NoClientSize", "{\"class\": \"TX\", \"ClientWidth\": 1}", "ClientHeight"},
        BadDescription{"UnknownFormProperty", FORM(", \"BorderStyle\": \"bsNone\""), "BorderStyle"},
        BadDescription{"WrongType",
                       "{\"class\": \"TX\", \"ClientWidth\": \"wide\", \"ClientHeight\": 1}",
                       "ClientWidth は整数"},
        BadDescription{"Fraction", FORM(", \"Left\": 1.5"), "Left は整数"},
        BadDescription{"NegativeSize",
                       "{\"class\": \"TX\", \"ClientWidth\": -5, \"ClientHeight\": 1}",
                       "ClientWidth は 0 から"},
        BadDescription{"UnknownPosition", FORM(", \"Position\": \"poMiddle\""), "poMiddle"},
        BadDescription{"UnknownColour", FORM(", \"Color\": \"clPink\""), "clPink"},
        BadDescription{"UnknownFontProperty", FORM(", \"Font\": {\"Size\": 9}"), "Size"},
        BadDescription{"UnknownCharset", FORM(", \"Font\": {\"Charset\": \"KLINGON_CHARSET\"}"),
                       "KLINGON_CHARSET"},
        BadDescription{"UnknownConstraint", FORM(", \"Constraints\": {\"MaxWidth\": 9}"),
                       "MaxWidth"},
        BadDescription{"UnknownClass", ONE("{\"class\": \"TButton\", \"name\": \"B\"}"), "TButton"},
        BadDescription{"NoComponentClass", ONE("{\"name\": \"B\"}"), "class がありません"},
        BadDescription{"UnknownComponentProperty",
                       ONE("{\"class\": \"TImage\", \"name\": \"Board\", \"Stretch\": true}"),
                       "Board: 不明なプロパティ Stretch"},
        BadDescription{"NoName", ONE("{\"class\": \"TTimer\"}"), "name がありません"},
        BadDescription{"DuplicateName",
                       ONE("{\"class\": \"TTimer\", \"name\": \"T\"}, {\"class\": \"TImage\", "
                           "\"name\": \"T\"}"),
                       "T が重複"},
        BadDescription{"UnknownAnchor",
                       ONE("{\"class\": \"TImage\", \"name\": \"I\", \"Anchors\": [\"akMiddle\"]}"),
                       "akMiddle"},
        BadDescription{"UnknownAlign",
                       ONE("{\"class\": \"TImage\", \"name\": \"I\", \"Align\": \"alClient\"}"),
                       "alClient"},
        BadDescription{"BadEnabled",
                       ONE("{\"class\": \"TTimer\", \"name\": \"T\", \"Enabled\": 0}"),
                       "Enabled は true か false"},
        BadDescription{"NegativeInterval",
                       ONE("{\"class\": \"TTimer\", \"name\": \"T\", \"Interval\": -1}"),
                       "Interval"},
        BadDescription{
            "ShortCutNoKey",
            ONE("{\"class\": \"TMainMenu\", \"name\": \"M\", \"items\": [{\"name\": \"N1\", "
                "\"ShortCut\": 255}]}"),
            "メニュー項目 N1: ShortCut 255"},
        BadDescription{
            "UnknownItemProperty",
            ONE("{\"class\": \"TMainMenu\", \"name\": \"M\", \"items\": [{\"name\": \"N1\", "
                "\"Checked\": true}]}"),
            "Checked"},
        BadDescription{"ItemsNotObjects",
                       ONE("{\"class\": \"TMainMenu\", \"name\": \"M\", \"items\": [3]}"),
                       "items の要素"},
        BadDescription{"MenuNotAMenu", FORM(", \"Menu\": \"Board\""), "Menu の Board"}),
    [](const ::testing::TestParamInfo<BadDescription>& info) {
      // The label becomes the test's name, so it must be a valid gtest name, with letters and
      // digits only.
      return std::string(info.param.label);
    });

// Stored values are read as written. Unstored ones take their defaults: the colour clBtnFace and
// the timer interval 1000.
TEST(FormDescriptionTest, StoredSettingsAndDefaultsAreRead) {
  const FormDescription d = ParseFormDescription(
      FORM(", \"Caption\": \"迷路\", \"Position\": \"poScreenCenter\", \"Width\": 696,"
           " \"Height\": 480, \"OnResize\": \"MakeMaze\","
           " \"components\": [{\"class\": \"TTimer\", \"name\": \"Timer1\", \"Enabled\": false}]"),
      "TTEST");
  EXPECT_EQ(d.className, "TX");
  EXPECT_EQ(d.caption, "迷路");
  EXPECT_EQ(d.clientWidth, 100);
  EXPECT_EQ(d.clientHeight, 80);
  EXPECT_EQ(d.position, FormPosition::ScreenCenter);
  // The description has no Color, so the form colour is the default.
  EXPECT_EQ(d.color, clBtnFace);
  EXPECT_EQ(d.onResize, "MakeMaze");
  ASSERT_EQ(d.components.size(), 1u);
  EXPECT_FALSE(d.components[0].enabled);
  EXPECT_EQ(d.components[0].interval, 1000);
}

}  // namespace
