#pragma once
// How the reports measure and draw text. A FontFace is one font file (a
// family in a weight and slant) read through QRawFont: its glyphs, and their
// advances as the file states them (no hinting, no kerning). The layout
// measures every text with these advances, and every output draws the glyphs
// at exactly those positions: the preview and the printer through glyph runs,
// the PDF writer (reportpdf.h) with the font file embedded. So a text the
// layout cut to fit its box fits it on the screen, on paper and in the PDF
// alike, whatever the resolution.
//
// A character the font has no glyph for (another script, say) is shaped by
// Qt's text layout, which finds it in a fallback font; such a text comes as
// several runs, one per font. Everything here is per thread.

#include <QByteArray>
#include <QPointF>
#include <QRawFont>
#include <QString>
#include <QStringView>
#include <QVector>
#include <QtEndian>
#include <functional>
#include <memory>
#include <vector>

class QPainter;

namespace hotel::report {

constexpr double kMmPerPoint = 25.4 / 72.0;

// A shaped text: the glyphs of one font, each at its pen position, in ems
// (multiply by the size to get points, then by kMmPerPoint for mm).
struct TextRun {
    QRawFont font;            // the font of these glyphs (its pixel size is of no account)
    QVector<quint32> glyphs;
    QVector<QPointF> pos;     // each glyph's pen position from the text's start on its baseline, in ems
    QVector<QString> chars;   // per glyph, the characters it stands for (empty: part of the glyph before)
};

// A font family's name kept for the process, whose copies share it without
// counting: every text of a page names its family, and the layout, the
// drawing threads and the screen copy those texts at once, so a counted name
// would be one count they all wait on. The same name gives the same text.
QString keptFamilyName(const QString& family);

class FontFace {
public:
    // The face for a family, weight and slant (kept for the thread's life).
    static const FontFace& of(const QString& family, bool bold, bool italic);

    bool isValid() const { return m_raw.isValid(); }
    const QRawFont& raw() const { return m_raw; }
    // A name for the face that tells it from other faces (family and style).
    const QString& key() const { return m_key; }
    double unitsPerEm() const { return m_upem; }

    // Width of a text in ems; a text with characters outside the face is
    // measured as its runs will be drawn.
    double width(QStringView text) const;
    double widthMm(QStringView text, double size) const { return width(text) * size * kMmPerPoint; }
    // The longest start of `text` whose width stays within `ems`.
    int fit(QStringView text, double ems) const;
    // Distance from the top of a line box to the baseline, in ems, for a box
    // `boxEms` high: the glyphs' ascent and descent centred in it.
    double baseline(double boxEms) const { return (boxEms - (m_ascent + m_descent)) / 2 + m_ascent; }
    double ascent() const { return m_ascent; }
    double descent() const { return m_descent; }

    // The glyph of a character of the Basic Multilingual Plane, 0 when the
    // face has none.
    quint32 glyphOf(char16_t c) const
    {
        const quint16 g = m_glyphs[c];
        return g != kUnknown ? g : lookUp(c);
    }
    // The advance of a glyph in ems.
    double advance(quint32 glyph) const { return glyph < m_advances.size() ? m_advances[glyph] : 0.0; }
    // True when every character of the text has a glyph of this face (the
    // fast way: one run, advances added up).
    bool covers(QStringView text) const;
    // A text this face covers placed on a device as drawShapedText places
    // it, `em` pixels to the em from (x, y): its glyphs and their positions
    // appended. False, and nothing appended, when it does not cover it.
    bool placeCovered(QStringView text, double x, double y, double em, QVector<quint32>& glyphs,
                      QVector<QPointF>& positions) const;
    // The text as runs of glyphs: one run of this face when it covers the
    // text, else as Qt's text layout shapes it with its fallback fonts.
    QVector<TextRun> shape(const QString& text) const;


    FontFace(const QString& family, bool bold, bool italic);

private:
    static constexpr quint16 kUnknown = 0xFFFF;
    quint32 lookUp(char16_t c) const;
    QVector<TextRun> shapeSlow(const QString& text) const;
    double slowWidth(const QString& text) const;

    QRawFont m_raw;
    QString m_family;
    bool m_bold = false, m_italic = false;
    QString m_key;
    double m_upem = 1000;
    double m_ascent = 0.8, m_descent = 0.2;  // ems
    std::vector<double> m_advances;          // per glyph, ems
    mutable std::vector<quint16> m_glyphs;   // per UTF-16 code unit; kUnknown until looked up
};

// Each glyph's advance in ems, as the font's metrics tables state it.
std::vector<double> glyphAdvances(const QRawFont& font);
// A name that tells a font from other fonts (family, style, weight, slant).
QString rawFontKey(const QRawFont& font);

// A font sized to `pixelsPerEm` pixels to the em, kept for the thread (a
// few sizes of a few fonts). `font` is the face's own or a fallback's.
QRawFont sizedFont(const FontFace& face, const QRawFont& font, double pixelsPerEm);

// A run of a text placed on a device: its font sized for it, its glyphs and
// their positions in device pixels, and the font's pixels to the em.
using PlacedRunSink = std::function<void(const QRawFont& sized, const QVector<quint32>& glyphs,
                                         const QVector<QPointF>& positions, double pixelsPerEm)>;
// The runs of a text as drawShapedText draws them (same arguments), handed
// to `each` instead of drawn.
void placeShapedText(const FontFace& face, const QString& text, double size, double x, double y,
                     double pixelsPerMm, const PlacedRunSink& each);

// Draws a text the way the layout measured it: its start at `x`, its
// baseline at `y` (device pixels), `size` points, on a device of
// `pixelsPerMm` pixels to the mm.
void drawShapedText(QPainter& painter, const FontFace& face, const QString& text, double size, double x, double y,
                    double pixelsPerMm);

// The 16-bit big-endian number at `at` of a font file's table, or 0 past
// its end.
inline quint16 u16(const QByteArray& t, int at)
{
    return at + 2 <= t.size() ? qFromBigEndian<quint16>(t.constData() + at) : 0;
}

}  // namespace hotel::report
