/*
 * Draws lines, text and polygons given in user, twip or pixel scales onto two transparent images,
 * one persistent and one for the screen, which paintEvent lays over the background colour.
 * ScaleState turns coordinates into pixels, and RecordingSurface keeps the calls as a list instead
 * of painting. DrawingSurface forwards its drawing calls to a recorder when one is set. One
 * painter stays open across calls for speed, so it must be ended before an image is read, cleared
 * or replaced.
 */
#include "platform/drawing_surface.h"

#include <QPainter>
#include <QPolygon>
#include <QTimer>
#include <cfloat>
#include <cmath>

#include "engine/runtime_failure.h"

namespace Platform {

namespace {
constexpr float kTwipsPerPixel = 15;

// Red sits in the lowest byte: 0x0000FF is pure red and 0xFF0000 pure blue.
QColor ToQColor(int32_t colour) {
  return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}
}  // namespace

float ToSingle(double v) {
  // The negated test also catches NaN, for which every comparison is false.
  if (!(std::fabs(v) <= FLT_MAX)) Module1::Fail(Module1::kOverflow);
  return static_cast<float>(v);
}

// ---- ScaleState ----

void ScaleState::SetCorners(float x1, float y1, float x2, float y2) {
  mode_ = ScaleMode::User;
  left_ = x1;
  top_ = y1;
  // Width and height keep their sign: y1 = 10 and y2 = -10 give a height of -20, so y grows
  // upwards on the screen.
  width_ = x2 - x1;
  height_ = y2 - y1;
}

void ScaleState::SetMode(ScaleMode mode) { mode_ = mode; }

// Outside user mode the origin is 0. The stored corners are kept and count again once the mode is
// User.
float ScaleState::Left() const { return mode_ == ScaleMode::User ? left_ : 0; }
float ScaleState::Top() const { return mode_ == ScaleMode::User ? top_ : 0; }

float ScaleState::Width(int pixelWidth) const {
  switch (mode_) {
    case ScaleMode::User: return width_;
    case ScaleMode::Twips: return pixelWidth * kTwipsPerPixel;
    case ScaleMode::Pixels: break;
  }
  return static_cast<float>(pixelWidth);
}

float ScaleState::Height(int pixelHeight) const {
  switch (mode_) {
    case ScaleMode::User: return height_;
    case ScaleMode::Twips: return pixelHeight * kTwipsPerPixel;
    case ScaleMode::Pixels: break;
  }
  return static_cast<float>(pixelHeight);
}

double ScaleState::PixelX(float x, int pixelWidth) const {
  // With x running from -5 to 5 over 200 pixels, x = 0 gives 5 / 10 * 200 = 100. The subtraction
  // is done in double to keep precision.
  return (double(x) - Left()) / Width(pixelWidth) * pixelWidth;
}

double ScaleState::PixelY(float y, int pixelHeight) const {
  return (double(y) - Top()) / Height(pixelHeight) * pixelHeight;
}

// ---- RecordingSurface ----

RecordingSurface::RecordingSurface(int pixelWidth, int pixelHeight)
    : pixelWidth_(pixelWidth), pixelHeight_(pixelHeight) {}

void RecordingSurface::SetScale(float x1, float y1, float x2, float y2) {
  scale_.SetCorners(x1, y1, x2, y2);
  Add({.kind = DrawCall::Kind::Scale, .x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2});
}

void RecordingSurface::SetScaleMode(ScaleMode mode) {
  scale_.SetMode(mode);
  Add({.kind = DrawCall::Kind::ScaleMode, .value = static_cast<int32_t>(mode)});
}

void RecordingSurface::Cls() {
  currentX_ = currentY_ = 0;
  Add({.kind = DrawCall::Kind::Cls});
}

void RecordingSurface::Line(float x1, float y1, float x2, float y2, int32_t colour) {
  Add({.kind = DrawCall::Kind::Line, .x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2, .value = colour});
}

void RecordingSurface::SetCurrentPosition(float x, float y) {
  currentX_ = x;
  currentY_ = y;
  Add({.kind = DrawCall::Kind::Position, .x1 = x, .y1 = y});
}

void RecordingSurface::Print(const std::string& text) {
  // The text is recorded at the current position, which printing does not move.
  Add({.kind = DrawCall::Kind::Print, .x1 = currentX_, .y1 = currentY_, .text = text});
}

void RecordingSurface::SetFillStyle(FillStyle style) {
  Add({.kind = DrawCall::Kind::FillStyle, .value = static_cast<int32_t>(style)});
}

void RecordingSurface::SetFillColor(int32_t colour) {
  Add({.kind = DrawCall::Kind::FillColor, .value = colour});
}

void RecordingSurface::Polygon(const PixelPoint* points, int count, int32_t outline) {
  // The points are copied, so the caller may reuse its buffer at once.
  Add({.kind = DrawCall::Kind::Polygon, .value = outline, .points = std::vector<PixelPoint>(points, points + count)});
}

void RecordingSurface::EmptyPicture() { Add({.kind = DrawCall::Kind::EmptyPicture}); }

void RecordingSurface::SetPersistent(bool on) {
  Add({.kind = DrawCall::Kind::Persistent, .value = on ? 1 : 0});
}

std::vector<DrawCall> RecordingSurface::Lines(int32_t colour) const {
  std::vector<DrawCall> lines;
  for (const DrawCall& call : calls)
    if (call.kind == DrawCall::Kind::Line && call.value == colour) lines.push_back(call);
  return lines;
}

// ---- DrawingSurface ----

namespace {
constexpr qint64 kRepaintIntervalMs = 16;
// No brush set, or none to set: a value no packed colour takes.
constexpr int32_t kNoBrush = -2;
}

DrawingSurface::DrawingSurface(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

QImage& DrawingSurface::Layer() {
  // Drawing goes to the layer that the persistent switch selects. A layer grows but never shrinks:
  // a 300 x 200 image in a 250 x 260 widget becomes 300 x 260, and it is at least 1 x 1 so that a
  // painter can open on it.
  QImage& layer = persistent_ ? persistentLayer_ : screenLayer_;
  const QSize needed = size().expandedTo(layer.size()).expandedTo(QSize(1, 1));
  if (layer.size() != needed) {
    // The widget grew: a larger image that keeps what was drawn.
    EndPainting();
    QImage grown(needed, QImage::Format_ARGB32_Premultiplied);
    grown.fill(Qt::transparent);
    if (!layer.isNull()) QPainter(&grown).drawImage(0, 0, layer);
    layer = grown;
  }
  return layer;
}

QPainter& DrawingSurface::Painter(int32_t penColour) {
  QImage& layer = Layer();
  // A switch of layer or a closed painter starts a new one, which has Qt's default pen and no
  // brush. The remembered colours are reset to match, or the next pen or brush would wrongly be
  // taken as already set.
  if (paintedLayer_ != &layer || !painter_.isActive()) {
    EndPainting();
    painter_.begin(&layer);
    paintedLayer_ = &layer;
    penColour_ = brushColour_ = kNoBrush;
  }
  if (penColour != penColour_) {
    QPen pen(ToQColor(penColour));
    pen.setCosmetic(true);
    painter_.setPen(pen);
    penColour_ = penColour;
  }
  return painter_;
}

void DrawingSurface::EndPainting() {
  if (painter_.isActive()) painter_.end();
  paintedLayer_ = nullptr;
}

// Limits repaints during fast drawing. The first change, or one at least 16 ms after the last
// request, updates at once; a change 5 ms after it waits the remaining 11 ms, and further changes
// until then join that repaint.
void DrawingSurface::Changed() {
  // A repaint already asked for shows this change too.
  if (repaintPending_) return;
  if (!sinceRepaint_.isValid() || sinceRepaint_.elapsed() >= kRepaintIntervalMs) {
    update();
    sinceRepaint_.start();
    return;
  }
  repaintPending_ = true;
  // With the widget as context object, the timer call is dropped if the widget is destroyed first.
  QTimer::singleShot(kRepaintIntervalMs - sinceRepaint_.elapsed(), this, [this] {
    repaintPending_ = false;
    update();
    sinceRepaint_.start();
  });
}

void DrawingSurface::ClearLayers() {
  // Both layers are cleared, whichever is selected, and the open painter has to let go of its
  // image first.
  EndPainting();
  persistentLayer_.fill(Qt::transparent);
  screenLayer_.fill(Qt::transparent);
  Changed();
}

void DrawingSurface::SetScale(float x1, float y1, float x2, float y2) {
  scale_.SetCorners(x1, y1, x2, y2);
  if (recorder_) recorder_->SetScale(x1, y1, x2, y2);
}

void DrawingSurface::SetScaleMode(ScaleMode mode) {
  scale_.SetMode(mode);
  if (recorder_) recorder_->SetScaleMode(mode);
}

void DrawingSurface::Cls() {
  ClearLayers();
  currentX_ = currentY_ = 0;
  if (recorder_) recorder_->Cls();
}

void DrawingSurface::Line(float x1, float y1, float x2, float y2, int32_t colour) {
  // The recorder gets the colour as passed, so kForeColor is recorded unresolved; only the
  // painting replaces it with the current fore colour.
  if (recorder_) recorder_->Line(x1, y1, x2, y2, colour);
  Painter(colour == kForeColor ? foreColor_ : colour)
      .drawLine(QLineF(scale_.PixelX(x1, width()), scale_.PixelY(y1, height()), scale_.PixelX(x2, width()),
                       scale_.PixelY(y2, height())));
  Changed();
}

void DrawingSurface::SetCurrentPosition(float x, float y) {
  currentX_ = x;
  currentY_ = y;
  if (recorder_) recorder_->SetCurrentPosition(x, y);
}

void DrawingSurface::Print(const std::string& text) {
  if (recorder_) recorder_->Print(text);
  QPainter& painter = Painter(foreColor_);
  painter.setFont(font());
  const QPointF topLeft(scale_.PixelX(currentX_, width()), scale_.PixelY(currentY_, height()));
  // The current position is the top left of the text, but drawText expects the baseline, hence the
  // added ascent.
  painter.drawText(topLeft + QPointF(0, painter.fontMetrics().ascent()), QString::fromStdString(text));
  Changed();
}

void DrawingSurface::SetFillStyle(FillStyle style) {
  fillStyle_ = style;
  if (recorder_) recorder_->SetFillStyle(style);
}

void DrawingSurface::SetFillColor(int32_t colour) {
  fillColor_ = colour;
  if (recorder_) recorder_->SetFillColor(colour);
}

void DrawingSurface::Polygon(const PixelPoint* points, int count, int32_t outline) {
  if (recorder_) recorder_->Polygon(points, count, outline);
  polygon_.resize(count);
  // Polygon points are already pixels and bypass the scale.
  for (int k = 0; k < count; ++k) polygon_[k] = QPoint(points[k].x, points[k].y);
  QPainter& painter = Painter(outline == kForeColor ? foreColor_ : outline);
  // Only the solid style fills; with any other the polygon is just an outline. The brush is set
  // again only when it differs from the painter's current one.
  const int32_t brush = fillStyle_ == FillStyle::Solid ? fillColor_ : kNoBrush;
  if (brush != brushColour_) {
    painter.setBrush(brush == kNoBrush ? QBrush(Qt::NoBrush) : QBrush(ToQColor(brush)));
    brushColour_ = brush;
  }
  painter.drawPolygon(polygon_.constData(), count, Qt::WindingFill);
  Changed();
}

void DrawingSurface::EmptyPicture() {
  ClearLayers();
  if (recorder_) recorder_->EmptyPicture();
}

void DrawingSurface::SetPersistent(bool on) {
  // Selects the layer for later drawing; what is on either layer stays.
  persistent_ = on;
  if (recorder_) recorder_->SetPersistent(on);
}

void DrawingSurface::SetBackColor(int32_t colour) {
  // The background is not part of the layers, so a new colour keeps the drawing and needs only a
  // repaint.
  backColor_ = colour;
  update();
}

void DrawingSurface::SetForeColor(int32_t colour) { foreColor_ = colour; }

void DrawingSurface::SetPrintView(bool on) {
  printView_ = on;
  update();
}

void DrawingSurface::paintEvent(QPaintEvent*) {
  // The images are read only once no painter draws on them.
  EndPainting();
  QPainter painter(this);
  // The whole widget must be filled here, because the opaque paint attribute stops Qt from erasing
  // it beforehand.
  painter.fillRect(rect(), ToQColor(backColor_));
  painter.drawImage(0, 0, persistentLayer_);
  // The print view leaves out what was drawn while persistence was off.
  if (!printView_) painter.drawImage(0, 0, screenLayer_);
}

}  // namespace Platform
