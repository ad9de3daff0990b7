// SPDX-License-Identifier: MIT
#include "form_description.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>

#include <cmath>
#include <functional>
#include <initializer_list>
#include <set>
#include <utility>

#include "base/exception.h"

namespace {

// Sizes beyond this are typing errors, not windows.
constexpr int kMaxExtent = 32767;

std::string ToStd(const QString& s) { return s.toStdString(); }

// Reads one description's JSON into a FormDescription and stops at the first problem. Each check
// throws an Exception whose message starts with the resource name and, when given, the entry it
// concerns, so a refused description yields no partial result.
class Reader {
 public:
  explicit Reader(std::string resource) : resource_(std::move(resource)) {}

  // With an empty where, as for the form's top-level keys, the message names only the resource.
  [[noreturn]] void Fail(const std::string& where, const std::string& what) const {
    std::string message = "ウィンドウ記述 " + resource_;
    if (!where.empty()) message += " の " + where;
    throw Exception(message + ": " + what);
  }

  // Refuses keys that the object's class does not know.
  void OnlyKeys(const QJsonObject& object, const std::string& where,
                std::initializer_list<const char*> known) const {
    // Each key of the object must appear in known. The comparison is exact and case-sensitive, so
    // "name" and "Name" count as different keys.
    for (auto it = object.begin(); it != object.end(); ++it) {
      bool found = false;
      for (const char* key : known) found = found || it.key() == QLatin1String(key);
      if (!found) Fail(where, "不明なプロパティ " + ToStd(it.key()) + " があります。");
    }
  }

  // An absent key gives nullopt, so every typed reader below returns nullopt for "not given" and
  // the caller supplies the default through value_or.
  std::optional<QJsonValue> Get(const QJsonObject& object, const char* key) const {
    auto it = object.find(QLatin1String(key));
    if (it == object.end()) return std::nullopt;
    return it.value();
  }

  std::optional<int> Int(const QJsonObject& object, const char* key, const std::string& where,
                         int min, int max) const {
    auto value = Get(object, key);
    if (!value) return std::nullopt;
    // A non-number gives NaN here, and the isDouble test refuses it before NaN reaches any
    // comparison. Fractions fail the trunc test: 2.5 truncates to 2, which differs, so it is
    // refused, while 3.0 passes.
    double number = value->toDouble(std::nan(""));
    if (!value->isDouble() || std::trunc(number) != number)
      Fail(where, std::string(key) + " は整数でなければなりません。");
    // The range is checked before the cast so the conversion cannot overflow int. For example, a
    // Width of 40000 exceeds kMaxExtent (32767) and is refused.
    if (number < min || number > max)
      Fail(where, std::string(key) + " は " + std::to_string(min) + " から " + std::to_string(max) +
                      " まででなければなりません。");
    return static_cast<int>(number);
  }

  std::optional<std::string> String(const QJsonObject& object, const char* key,
                                    const std::string& where) const {
    auto value = Get(object, key);
    if (!value) return std::nullopt;
    if (!value->isString()) Fail(where, std::string(key) + " は文字列でなければなりません。");
    return ToStd(value->toString());
  }

  std::optional<bool> Bool(const QJsonObject& object, const char* key,
                           const std::string& where) const {
    auto value = Get(object, key);
    if (!value) return std::nullopt;
    if (!value->isBool())
      Fail(where, std::string(key) + " は true か false でなければなりません。");
    return value->toBool();
  }

  std::optional<QJsonObject> Object(const QJsonObject& object, const char* key,
                                    const std::string& where) const {
    auto value = Get(object, key);
    if (!value) return std::nullopt;
    if (!value->isObject()) Fail(where, std::string(key) + " はオブジェクトでなければなりません。");
    return value->toObject();
  }

  std::optional<QJsonArray> Array(const QJsonObject& object, const char* key,
                                  const std::string& where) const {
    auto value = Get(object, key);
    if (!value) return std::nullopt;
    if (!value->isArray()) Fail(where, std::string(key) + " は配列でなければなりません。");
    return value->toArray();
  }

  // A value from a fixed set of names.
  template <class T>
  std::optional<T> Enum(const QJsonObject& object, const char* key, const std::string& where,
                        std::initializer_list<std::pair<const char*, T>> names) const {
    // Reads the key as a string first, so a non-string value fails with the string message before
    // the name is looked up.
    auto text = String(object, key, where);
    if (!text) return std::nullopt;
    return Lookup(*text, key, where, names);
  }

  template <class T>
  T Lookup(const std::string& text, const char* key, const std::string& where,
           std::initializer_list<std::pair<const char*, T>> names) const {
    // Names are matched exactly. When nothing matches, Fail throws, and because it is noreturn no
    // return is needed after the loop.
    for (const auto& [name, value] : names)
      if (text == name) return value;
    Fail(where, std::string(key) + " の値 " + text + " は使えません。");
  }

  std::optional<TColor> Color(const QJsonObject& object, const char* key,
                              const std::string& where) const {
    auto value = Get(object, key);
    if (!value) return std::nullopt;
    // A number must be an integer from 0 to 0xFFFFFF. Anything else must be a string naming one of
    // the listed colour constants, and a value that is neither a number nor a string fails inside
    // String.
    if (value->isDouble()) return static_cast<TColor>(*Int(object, key, where, 0, 0xFFFFFF));
    auto text = String(object, key, where);
    return Lookup<TColor>(*text, key, where,
                          {{"clBtnFace", clBtnFace},
                           {"clWindow", clWindow},
                           {"clWindowText", clWindowText},
                           {"clBlack", clBlack},
                           {"clWhite", clWhite}});
  }

  FontDescription Font(const QJsonObject& object, const std::string& where) const {
    OnlyKeys(object, where, {"Name", "Height", "Color", "Charset", "Style"});
    FontDescription font;
    font.name = String(object, "Name", where).value_or("");
    // The height is kept with its stored sign within -1000 to 1000. DescribedFont takes its
    // absolute value as a pixel size, so -12 and 12 both give 12 pixels, while 0 leaves the
    // family's own size.
    font.height = Int(object, "Height", where, -1000, 1000).value_or(0);
    font.color = Color(object, "Color", where).value_or(clWindowText);
    // Qt draws Unicode, so a character set only has to be one the descriptions may name.
    Enum<int>(object, "Charset", where,
              {{"DEFAULT_CHARSET", 1}, {"ANSI_CHARSET", 0}, {"SHIFTJIS_CHARSET", 128}});
    // Each style name sets one flag of the font, and a repeated name just sets the same flag
    // again. An element that is not a string reads as an empty name, which Lookup refuses.
    if (auto styles = Array(object, "Style", where)) {
      for (const QJsonValue& style : *styles) {
        std::string name = ToStd(style.toString());
        // Lookup returns a pointer to the flag to set, so one table serves all four styles.
        bool* flag = Lookup<bool*>(name, "Style", where,
                                   {{"fsBold", &font.bold},
                                    {"fsItalic", &font.italic},
                                    {"fsUnderline", &font.underline},
                                    {"fsStrikeOut", &font.strikeOut}});
        *flag = true;
      }
    }
    return font;
  }

  MenuItemDescription MenuItem(const QJsonObject& object, std::set<std::string>& names) const {
    // The label is taken from the raw name before the name is validated, so a missing name leaves
    // the label empty in messages.
    std::string where = "メニュー項目 " + ToStd(object.value("name").toString());
    OnlyKeys(object, where, {"name", "Caption", "ShortCut", "OnClick", "items"});
    MenuItemDescription item;
    // The names set is shared by the whole form, so a menu item may not reuse the name of a
    // component or of any other item at any depth.
    item.name = Name(object, where, names);
    item.caption = String(object, "Caption", where).value_or("");
    item.shortCut = Int(object, "ShortCut", where, 0, 0xFFFF).value_or(0);
    // A non-zero shortcut must have a text form; an empty result from ShortCutToText marks a value
    // that is no key. A value of 0 means no shortcut.
    if (item.shortCut != 0 && ShortCutToText(item.shortCut).empty())
      Fail(where, "ShortCut " + std::to_string(item.shortCut) + " はキーになりません。");
    item.onClick = String(object, "OnClick", where).value_or("");
    // Recurses through MenuItems, so nested items are read depth-first against the same name set.
    item.items = MenuItems(object, where, names);
    return item;
  }

  std::vector<MenuItemDescription> MenuItems(const QJsonObject& object, const std::string& where,
                                             std::set<std::string>& names) const {
    std::vector<MenuItemDescription> items;
    // A missing items array gives an empty list, and every element of a present array must be an
    // object.
    if (auto array = Array(object, "items", where)) {
      for (const QJsonValue& value : *array) {
        if (!value.isObject()) Fail(where, "items の要素はオブジェクトでなければなりません。");
        items.push_back(MenuItem(value.toObject(), names));
      }
    }
    return items;
  }

  // The required, unique name of a component or menu item.
  std::string Name(const QJsonObject& object, const std::string& where,
                   std::set<std::string>& names) const {
    auto name = String(object, "name", where);
    // A name that is present but empty counts as missing. The insert's second member is false when
    // the name is already in the set, which catches duplicates across the whole form.
    if (!name || name->empty()) Fail(where, "name がありません。");
    if (!names.insert(*name).second) Fail(where, "名前 " + *name + " が重複しています。");
    return *name;
  }

  void Bounds(const QJsonObject& object, const std::string& where,
              ComponentDescription& component) const {
    // Positions may be negative, down to -32767, while sizes start at 0; each missing value
    // defaults to 0.
    component.left = Int(object, "Left", where, -kMaxExtent, kMaxExtent).value_or(0);
    component.top = Int(object, "Top", where, -kMaxExtent, kMaxExtent).value_or(0);
    component.width = Int(object, "Width", where, 0, kMaxExtent).value_or(0);
    component.height = Int(object, "Height", where, 0, kMaxExtent).value_or(0);
    // Anchor names are OR-ed into one bit set. An empty array gives 0, which differs from an
    // absent key: an absent key leaves anchors unset, so the control keeps its default.
    if (auto anchors = Array(object, "Anchors", where)) {
      int bits = 0;
      for (const QJsonValue& anchor : *anchors)
        bits |= Lookup<int>(
            ToStd(anchor.toString()), "Anchors", where,
            {{"akLeft", akLeft}, {"akTop", akTop}, {"akRight", akRight}, {"akBottom", akBottom}});
      component.anchors = bits;
    }
    component.align =
        Enum<TAlign>(object, "Align", where, {{"alNone", alNone}, {"alBottom", alBottom}});
  }

  ComponentDescription Component(const QJsonObject& object, std::set<std::string>& names) const {
    std::string where = "コンポーネント " + ToStd(object.value("name").toString());
    ComponentDescription component;
    // The class is read and mapped before any other key is checked, because the class decides
    // which keys are allowed.
    auto className = String(object, "class", where);
    if (!className) Fail(where, "class がありません。");
    component.className = *className;
    component.kind =
        Lookup<ComponentClass>(*className, "class", where,
                               {{"TImage", ComponentClass::Image},
                                {"TStatusBar", ComponentClass::StatusBar},
                                {"TMainMenu", ComponentClass::MainMenu},
                                {"TTimer", ComponentClass::Timer},
                                {"TOpenPictureDialog", ComponentClass::OpenPictureDialog}});
    switch (component.kind) {
      case ComponentClass::Image:
        OnlyKeys(object, where,
                 {"class", "name", "Left", "Top", "Width", "Height", "Anchors", "Align"});
        Bounds(object, where, component);
        break;
      case ComponentClass::StatusBar:
        OnlyKeys(object, where,
                 {"class", "name", "Left", "Top", "Width", "Height", "Anchors", "Align",
                  "SimplePanel", "SizeGrip"});
        Bounds(object, where, component);
        // Panels are not offered: the strip shows no text either way.
        Bool(object, "SimplePanel", where);
        component.sizeGrip = Bool(object, "SizeGrip", where).value_or(true);
        break;
      case ComponentClass::MainMenu:
        OnlyKeys(object, where, {"class", "name", "items"});
        break;
      case ComponentClass::Timer:
        OnlyKeys(object, where, {"class", "name", "Enabled", "Interval", "OnTimer"});
        component.enabled = Bool(object, "Enabled", where).value_or(true);
        // The interval may range from 0 up to the largest int, and a missing one gives 1000.
        component.interval = Int(object, "Interval", where, 0, 0x7FFFFFFF).value_or(1000);
        component.onTimer = String(object, "OnTimer", where).value_or("");
        break;
      case ComponentClass::OpenPictureDialog:
        OnlyKeys(object, where, {"class", "name", "DefaultExt", "Filter"});
        component.defaultExt = String(object, "DefaultExt", where).value_or("");
        component.filter = String(object, "Filter", where).value_or("");
        break;
    }
    // The name is registered after the class-specific keys are checked, so an unknown or mistyped
    // property is reported before a missing or duplicate name.
    component.name = Name(object, where, names);
    // Menu items are read after the component's own name is registered, so their names are checked
    // against it and against every earlier component.
    if (component.kind == ComponentClass::MainMenu)
      component.items = MenuItems(object, where, names);
    return component;
  }

  FormDescription Form(const QJsonObject& object) const {
    const std::string where;
    OnlyKeys(object, where,
             {"class", "Caption", "Left", "Top", "Width", "Height", "ClientWidth", "ClientHeight",
              "Constraints", "Position", "Color", "Font", "Menu", "OnResize", "components"});
    FormDescription form;
    form.resourceName = resource_;
    auto className = String(object, "class", where);
    // Unlike the optional strings, an empty class is refused as if it were missing.
    if (!className || className->empty()) Fail(where, "class がありません。");
    form.className = *className;
    form.caption = String(object, "Caption", where).value_or("");
    form.left = Int(object, "Left", where, -kMaxExtent, kMaxExtent).value_or(0);
    form.top = Int(object, "Top", where, -kMaxExtent, kMaxExtent).value_or(0);
    // The outer size follows from the client size; it is accepted and not used.
    Int(object, "Width", where, 0, kMaxExtent);
    // Like Width above, Height is still checked for type and range even though its value is
    // dropped.
    Int(object, "Height", where, 0, kMaxExtent);
    auto clientWidth = Int(object, "ClientWidth", where, 0, kMaxExtent);
    auto clientHeight = Int(object, "ClientHeight", where, 0, kMaxExtent);
    // Both client sizes are required, and if either is missing the description is refused.
    if (!clientWidth || !clientHeight) Fail(where, "ClientWidth と ClientHeight が必要です。");
    form.clientWidth = *clientWidth;
    form.clientHeight = *clientHeight;
    if (auto constraints = Object(object, "Constraints", where)) {
      // Inside Constraints, messages name "Constraints" as the entry.
      OnlyKeys(*constraints, "Constraints", {"MinWidth", "MinHeight"});
      form.minWidth = Int(*constraints, "MinWidth", "Constraints", 0, kMaxExtent).value_or(0);
      form.minHeight = Int(*constraints, "MinHeight", "Constraints", 0, kMaxExtent).value_or(0);
    }
    form.position = Enum<FormPosition>(object, "Position", where,
                                       {{"poDesigned", FormPosition::Designed},
                                        {"poScreenCenter", FormPosition::ScreenCenter}})
                        .value_or(FormPosition::Designed);
    form.color = Color(object, "Color", where).value_or(clBtnFace);
    if (auto font = Object(object, "Font", where)) form.font = Font(*font, "Font");
    form.menu = String(object, "Menu", where).value_or("");
    form.onResize = String(object, "OnResize", where).value_or("");

    std::set<std::string> names;
    if (auto components = Array(object, "components", where)) {
      for (const QJsonValue& value : *components) {
        if (!value.isObject()) Fail(where, "components の要素はオブジェクトでなければなりません。");
        form.components.push_back(Component(value.toObject(), names));
      }
    }
    // Checked only after all components are read, because the menu component may appear anywhere
    // in the list. The name must belong to a TMainMenu, so a component of any other class with
    // that name fails too.
    if (!form.menu.empty()) {
      bool found = false;
      for (const auto& component : form.components)
        found =
            found || (component.name == form.menu && component.kind == ComponentClass::MainMenu);
      if (!found)
        Fail(where, "Menu の " + form.menu + " は TMainMenu のコンポーネントではありません。");
    }
    return form;
  }

 private:
  std::string resource_;
};

}  // namespace

// Refuses malformed JSON, reporting the parser's message and offset, and refuses a top level that
// is not an object; the Reader then checks everything else.
FormDescription ParseFormDescription(const std::string& json, const std::string& resourceName) {
  Reader reader(resourceName);
  QJsonParseError error{};
  QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(json), &error);
  if (error.error != QJsonParseError::NoError)
    reader.Fail("", "JSON として読めません (" + ToStd(error.errorString()) + "、位置 " +
                        std::to_string(error.offset) + ")。");
  if (!document.isObject()) reader.Fail("", "全体が JSON オブジェクトではありません。");
  return reader.Form(document.object());
}

FormDescription ReadFormDescription(const std::string& name) {
  // The ":/" prefix names Qt's resource system rather than a file on disk, and a failed open is
  // reported as a missing description.
  QFile file(":/forms/" + QString::fromStdString(name));
  if (!file.open(QIODevice::ReadOnly))
    throw Exception("ウィンドウ記述 " + name + " が見つかりません。");
  QByteArray text = file.readAll();
  // The resource name also serves as the label in every message.
  return ParseFormDescription(text.toStdString(), name);
}
