#pragma once
// Drawing surfaces: the picture boxes and display windows that the plots draw on. A surface has
// a user scale given by two corners (or counts twips or pixels from its top-left corner), draws
// lines, text and filled polygons, and keeps what is drawn while persistent drawing is on in an
// image of its own: that drawing survives repainting and is what printing sees. Drawing done
// while persistent drawing is off is shown on the screen only.
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QPolygon>
#include <QWidget>
#include <cstdint>
#include <string>
#include <vector>

namespace Platform {

// Colours are packed as red + 256 * green + 65536 * blue.
constexpr int32_t Rgb(int red, int green, int blue) { return red + 256 * green + 65536 * blue; }
// Passed as the colour of a line: the surface's foreground colour.
inline constexpr int32_t kForeColor = -1;

enum class ScaleMode : int16_t { User = 0, Twips = 1, Pixels = 3 };
enum class FillStyle : int16_t { Solid = 0, Transparent = 1 };

// A point in the pixels of a surface's client area.
struct PixelPoint {
  int32_t x = 0, y = 0;
  bool operator==(const PixelPoint&) const = default;
};

// A double handed to a drawing call, which takes single precision; beyond its range is an
// overflow (a run-time failure).
float ToSingle(double v);

// The coordinate system of a surface of a given size in pixels.
class ScaleState {
 public:
  // The user scale: (x1, y1) is the top-left corner of the client area, (x2, y2) the bottom-right.
  void SetCorners(float x1, float y1, float x2, float y2);
  // Twips (15 to the pixel) or pixels from the top-left corner; User keeps the last corners.
  void SetMode(ScaleMode mode);
  float Left() const;
  float Top() const;
  float Width(int pixelWidth) const;
  float Height(int pixelHeight) const;
  // The pixel position of a point given in the scale.
  double PixelX(float x, int pixelWidth) const;
  double PixelY(float y, int pixelHeight) const;

 private:
  ScaleMode mode_ = ScaleMode::Twips;
  float left_ = 0, top_ = 0, width_ = 1, height_ = 1;
};

// The drawing calls of the plots; coordinates are in the surface's current scale unless said
// otherwise.
class Surface {
 public:
  virtual ~Surface() = default;
  virtual void SetScale(float x1, float y1, float x2, float y2) = 0;
  virtual void SetScaleMode(ScaleMode mode) = 0;
  virtual float ScaleLeft() const = 0;
  virtual float ScaleTop() const = 0;
  virtual float ScaleWidth() const = 0;
  virtual float ScaleHeight() const = 0;
  // Clears the drawing, persistent or not; the current position goes to (0, 0).
  virtual void Cls() = 0;
  // A line in an RGB colour, or in the foreground colour for kForeColor.
  virtual void Line(float x1, float y1, float x2, float y2, int32_t colour) = 0;
  // The top-left corner of the next printed text.
  virtual void SetCurrentPosition(float x, float y) = 0;
  // Prints a text at the current position in the surface's font and foreground colour.
  virtual void Print(const std::string& text) = 0;
  virtual void SetFillStyle(FillStyle style) = 0;
  virtual void SetFillColor(int32_t colour) = 0;
  // A polygon given in pixels of the client area, whatever the scale: filled in the fill
  // colour under the winding rule when the fill style is solid, outlined in an RGB colour or in
  // the foreground colour for kForeColor.
  virtual void Polygon(const PixelPoint* points, int count, int32_t outline) = 0;
  // Drops the surface's picture: nothing drawn so far stays, the current position is kept.
  virtual void EmptyPicture() = 0;
  virtual void SetPersistent(bool on) = 0;
};

// One recorded drawing call.
struct DrawCall {
  enum class Kind : int8_t {
    Scale, ScaleMode, Cls, Line, Position, Print, FillStyle, FillColor, Polygon, EmptyPicture,
    Persistent
  };
  Kind kind = Kind::Cls;
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // scale corners, line ends; a text's position in x1, y1
  int32_t value = 0;  // colour (a polygon's outline), scale mode, fill style, persistent 1 or 0
  std::string text{};
  std::vector<PixelPoint> points{};
};

// A surface that records its calls in user coordinates (tests). Its scale is that of a client
// area of the given size in pixels.
class RecordingSurface : public Surface {
 public:
  explicit RecordingSurface(int pixelWidth = 400, int pixelHeight = 400);

  void SetScale(float x1, float y1, float x2, float y2) override;
  void SetScaleMode(ScaleMode mode) override;
  float ScaleLeft() const override { return scale_.Left(); }
  float ScaleTop() const override { return scale_.Top(); }
  float ScaleWidth() const override { return scale_.Width(pixelWidth_); }
  float ScaleHeight() const override { return scale_.Height(pixelHeight_); }
  void Cls() override;
  void Line(float x1, float y1, float x2, float y2, int32_t colour) override;
  void SetCurrentPosition(float x, float y) override;
  void Print(const std::string& text) override;
  void SetFillStyle(FillStyle style) override;
  void SetFillColor(int32_t colour) override;
  void Polygon(const PixelPoint* points, int count, int32_t outline) override;
  void EmptyPicture() override;
  void SetPersistent(bool on) override;

  // The recorded lines drawn in one colour (kForeColor for the foreground colour).
  std::vector<DrawCall> Lines(int32_t colour) const;
  std::vector<DrawCall> calls;

 private:
  void Add(DrawCall call) { calls.push_back(std::move(call)); }
  int pixelWidth_, pixelHeight_;
  ScaleState scale_;
  float currentX_ = 0, currentY_ = 0;
};

// The drawing surface on screen: a widget backed by two images, the persistent drawing and the
// screen-only drawing over it. One painter stays open on the image being drawn until the widget
// paints, so a drawing call allocates nothing; the widget repaints at most every 16 ms.
class DrawingSurface : public QWidget, public Surface {
  Q_OBJECT
 public:
  explicit DrawingSurface(QWidget* parent = nullptr);

  void SetScale(float x1, float y1, float x2, float y2) override;
  void SetScaleMode(ScaleMode mode) override;
  float ScaleLeft() const override { return scale_.Left(); }
  float ScaleTop() const override { return scale_.Top(); }
  float ScaleWidth() const override { return scale_.Width(width()); }
  float ScaleHeight() const override { return scale_.Height(height()); }
  void Cls() override;
  void Line(float x1, float y1, float x2, float y2, int32_t colour) override;
  void SetCurrentPosition(float x, float y) override;
  void Print(const std::string& text) override;
  void SetFillStyle(FillStyle style) override;
  void SetFillColor(int32_t colour) override;
  void Polygon(const PixelPoint* points, int count, int32_t outline) override;
  void EmptyPicture() override;
  void SetPersistent(bool on) override;

  // Design properties: the colour the surface is cleared to and the colour of text and lines
  // drawn without a colour of their own.
  void SetBackColor(int32_t colour);
  void SetForeColor(int32_t colour);

  // Every drawing call is also handed to the recorder (tests); nullptr stops that.
  void SetRecorder(Surface* recorder) { recorder_ = recorder; }

  // While on, the surface shows only its background and persistent drawing: the image of the
  // window that printing takes.
  void SetPrintView(bool on);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage& Layer();  // the image that drawing goes to now
  void ClearLayers();
  // The painter on the image that drawing goes to now, with a pen of the colour.
  QPainter& Painter(int32_t penColour);
  void EndPainting();
  // Asks for a repaint, at most one every kRepaintIntervalMs.
  void Changed();

  QImage persistentLayer_, screenLayer_;
  // Declared after the images, so that it ends before they go.
  QPainter painter_;
  const QImage* paintedLayer_ = nullptr;
  int32_t penColour_ = 0, brushColour_ = 0;  // what the painter holds
  QPolygon polygon_;
  QElapsedTimer sinceRepaint_;
  bool repaintPending_ = false;
  bool persistent_ = false;
  bool printView_ = false;
  ScaleState scale_;
  float currentX_ = 0, currentY_ = 0;
  int32_t backColor_ = Rgb(255, 255, 255);
  int32_t foreColor_ = Rgb(0, 0, 0);
  int32_t fillColor_ = Rgb(0, 0, 0);
  FillStyle fillStyle_ = FillStyle::Transparent;
  Surface* recorder_ = nullptr;
};

}  // namespace Platform
