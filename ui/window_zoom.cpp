// SPDX-FileCopyrightText: 2026 The Quorvale developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window_zoom.h"

#include <QApplication>
#include <QChildEvent>
#include <QFont>
#include <QLayout>
#include <QList>
#include <QPointer>
#include <QProxyStyle>
#include <QRect>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "settings/preferences_file.h"

namespace quorvale {

namespace {

// The sizes a window and its controls had before the first zoom, kept on
// each as a property.
constexpr char kOwnFont[] = "quorvaleOwnFont";
constexpr char kOwnGeometry[] = "quorvaleOwnGeometry";
constexpr char kOwnMinimum[] = "quorvaleOwnMinimum";
constexpr char kOwnMaximum[] = "quorvaleOwnMaximum";

template <typename T>
T Own(QWidget& widget, const char* name, const T& now) {
  const QVariant kept = widget.property(name);
  if (kept.isValid()) return kept.value<T>();
  widget.setProperty(name, QVariant::fromValue(now));
  return now;
}

int Scaled(int v, double factor) { return static_cast<int>(std::lround(v * factor)); }

QSize Scaled(QSize size, double factor) {
  // A size without a limit stays without one.
  const auto one = [factor](int v) {
    return v >= QWIDGETSIZE_MAX ? QWIDGETSIZE_MAX : std::min(Scaled(v, factor), QWIDGETSIZE_MAX);
  };
  return {one(size.width()), one(size.height())};
}

QFont Scaled(QFont font, double factor) {
  // Rounded down: a text never outgrows its control, which grows by the
  // factor exactly.
  if (font.pixelSize() > 0)
    font.setPixelSize(std::max(1, static_cast<int>(std::floor(font.pixelSize() * factor))));
  else
    font.setPointSizeF(font.pointSizeF() * factor);
  return font;
}

// The desktop's style with every size it draws a control's parts at grown by
// the zoom: the check boxes' and radio buttons' marks, the arrows of lists and
// spin boxes, scroll bars, sliders, icons, and the room around them, so a
// control's parts keep to its text as at 100%.
class ZoomStyle : public QProxyStyle {
 public:
  explicit ZoomStyle(double factor) : factor_(factor) {}

  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override {
    const int own = QProxyStyle::pixelMetric(metric, option, widget);
    return Grows(metric) ? Scaled(own, factor_) : own;
  }

 private:
  static bool Grows(PixelMetric metric) {
    switch (metric) {
      case PM_IndicatorWidth:
      case PM_IndicatorHeight:
      case PM_ExclusiveIndicatorWidth:
      case PM_ExclusiveIndicatorHeight:
      case PM_CheckBoxLabelSpacing:
      case PM_RadioButtonLabelSpacing:
      case PM_MenuButtonIndicator:
      case PM_ButtonIconSize:
      case PM_SmallIconSize:
      case PM_MessageBoxIconSize:
      case PM_ScrollBarExtent:
      case PM_ScrollBarSliderMin:
      case PM_SliderThickness:
      case PM_SliderLength:
      case PM_SliderControlThickness:
      case PM_SpinBoxSliderHeight:
      case PM_ComboBoxFrameWidth:
      case PM_ButtonMargin:
      case PM_HeaderMargin:
      case PM_TreeViewIndentation:
      case PM_FocusFrameHMargin:
      case PM_FocusFrameVMargin:
      case PM_LayoutLeftMargin:
      case PM_LayoutTopMargin:
      case PM_LayoutRightMargin:
      case PM_LayoutBottomMargin:
      case PM_LayoutHorizontalSpacing:
      case PM_LayoutVerticalSpacing: return true;
      default: return false;
    }
  }

  double factor_;
};

// One style per zoom step, for the whole run; the application deletes them.
QStyle* StyleFor(double factor) {
  static std::map<int, QPointer<ZoomStyle>> styles;
  QPointer<ZoomStyle>& style = styles[Scaled(100, factor)];
  if (style.isNull()) {
    style = new ZoomStyle(factor);
    style->setParent(qApp);
  }
  return style.data();
}

// The zoom's style on `widget` (the application's at 100%); a style of
// another kind the widget was given is its own and stays.
void ZoomStyleOf(QWidget& widget, double factor) {
  const bool ours = dynamic_cast<ZoomStyle*>(widget.style()) != nullptr;
  if (!ours && widget.testAttribute(Qt::WA_SetStyle)) return;
  if (factor == 1.0) {
    if (ours) widget.setStyle(nullptr);
    return;
  }
  QStyle* style = StyleFor(factor);
  if (widget.style() != style) widget.setStyle(style);
}

}  // namespace

int FittingZoom(int percent, int side, const QSize& area) {
  int fitting = kZoomSteps.front();
  for (const int step : kZoomSteps) {
    const int needed = side * step / 100;
    const bool fits = area.isEmpty() || (needed <= area.width() && needed <= area.height());
    if (step <= percent && fits) fitting = step;
  }
  return fitting;
}

void ZoomWindow(QWidget& window, double factor) {
  if (factor == 1.0 && !window.property(kOwnFont).isValid()) return;
  QList<QWidget*> parts;
  for (QWidget* part : window.findChildren<QWidget*>())
    if (part->window() == &window) parts << part;

  // Every size as it was is taken first: a control's font resolves against
  // its window's, which is about to change.
  const QFont windowFont = Own(window, kOwnFont, window.font());
  const bool inPixels = window.layout() == nullptr;
  const QSize minimum = Own(window, kOwnMinimum, window.minimumSize());
  const QSize maximum = Own(window, kOwnMaximum, window.maximumSize());
  struct Part {
    QWidget* widget;
    bool ownFont;
    QFont font;
    QRect geometry;
    QSize minimum, maximum;
  };
  QList<Part> own;
  for (QWidget* part : parts) {
    const bool ownFont = part->property(kOwnFont).isValid() || part->testAttribute(Qt::WA_SetFont);
    own.push_back({part, ownFont, ownFont ? Own(*part, kOwnFont, part->font()) : QFont(),
                   Own(*part, kOwnGeometry, part->geometry()),
                   Own(*part, kOwnMinimum, part->minimumSize()),
                   Own(*part, kOwnMaximum, part->maximumSize())});
  }

  window.setFont(Scaled(windowFont, factor));
  ZoomStyleOf(window, factor);
  for (const Part& part : own) {
    ZoomStyleOf(*part.widget, factor);
    if (part.ownFont) part.widget->setFont(Scaled(part.font, factor));
    part.widget->setMinimumSize(Scaled(part.minimum, factor));
    part.widget->setMaximumSize(Scaled(part.maximum, factor));
    if (!inPixels) continue;
    const QRect g = part.geometry;
    part.widget->setGeometry(Scaled(g.x(), factor), Scaled(g.y(), factor),
                             Scaled(g.width(), factor), Scaled(g.height(), factor));
  }
  if (inPixels) {
    window.setMinimumSize(Scaled(minimum, factor));
    window.setMaximumSize(Scaled(maximum, factor));
    if (minimum == maximum) window.resize(Scaled(minimum, factor));
  }
}

ZoomFollower::ZoomFollower(QWidget& owner, std::function<double()> factor)
    : QObject(&owner), owner_(owner), factor_(std::move(factor)) {
  owner_.installEventFilter(this);
}

void ZoomFollower::ZoomAll() {
  for (QWidget* widget : owner_.findChildren<QWidget*>()) {
    if (!widget->isWindow()) continue;
    ZoomWindow(*widget, factor_());
    widget->installEventFilter(this);
  }
}

bool ZoomFollower::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::ChildPolished) {
    QObject* child = static_cast<QChildEvent*>(event)->child();
    if (child->isWidgetType() && static_cast<QWidget*>(child)->isWindow()) {
      auto* window = static_cast<QWidget*>(child);
      ZoomWindow(*window, factor_());
      // Its own dialogs and message boxes follow too.
      window->installEventFilter(this);
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace quorvale
