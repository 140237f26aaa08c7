#include "reportengine/reporttext.h"

#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QPainter>
#include <QSet>
#include <QTextLayout>
#include <QtEndian>
#include <cmath>
#include <memory>
#include <mutex>

namespace hotel::report {

namespace {

// Qt's text layout for a text the face does not cover, at a size large enough
// that its positions come out in fine steps.
constexpr int kShapePixels = 1000;

struct SlowLine {
    std::unique_ptr<QTextLayout> layout;
    QTextLine line;
};

SlowLine layOutSlow(const QString& family, bool bold, bool italic, const QString& text)
{
    QFont f(family);
    f.setPixelSize(kShapePixels);
    f.setBold(bold);
    f.setItalic(italic);
    f.setKerning(false);
    SlowLine s;
    s.layout = std::make_unique<QTextLayout>(text, f);
    QTextOption opt;
    opt.setUseDesignMetrics(true);
    opt.setWrapMode(QTextOption::NoWrap);
    s.layout->setTextOption(opt);
    s.layout->beginLayout();
    s.line = s.layout->createLine();
    if (s.line.isValid())
        s.line.setLineWidth(1e9);
    s.layout->endLayout();
    return s;
}

// A font with tables of its own (not the boxes Qt draws where no font has the glyph).
bool realFont(const QRawFont& f) { return f.isValid() && !f.fontTable("head").isEmpty(); }

QString faceKey(const QRawFont& f)
{
    if (!realFont(f))
        return QString();
    return f.familyName() + QLatin1Char('\x1f') + f.styleName() + QLatin1Char('\x1f') + QString::number(f.weight())
        + QLatin1Char('\x1f') + QString::number(int(f.style()));
}

}  // namespace

std::vector<double> glyphAdvances(const QRawFont& raw)
{
    std::vector<double> out;
    if (!raw.isValid())
        return out;
    const QByteArray maxp = raw.fontTable("maxp");
    const QByteArray hhea = raw.fontTable("hhea");
    const QByteArray hmtx = raw.fontTable("hmtx");
    const double upem = raw.unitsPerEm() > 0 ? raw.unitsPerEm() : 1000;
    const int glyphs = u16(maxp, 4);
    const int metrics = u16(hhea, 34);
    if (glyphs > 0 && metrics > 0 && hmtx.size() >= metrics * 4) {
        out.resize(glyphs);
        for (int g = 0; g < glyphs; ++g)
            out[g] = u16(hmtx, 4 * qMin(g, metrics - 1)) / upem;
        return out;
    }
    // No metrics tables to read: Qt's design metrics of each glyph.
    QRawFont sized = raw;
    sized.setPixelSize(upem);
    QVector<quint32> all(qMax(glyphs, 1));
    for (int g = 0; g < all.size(); ++g)
        all[g] = quint32(g);
    const QVector<QPointF> adv = sized.advancesForGlyphIndexes(all, QRawFont::UseDesignMetrics);
    out.resize(adv.size());
    for (int g = 0; g < adv.size(); ++g)
        out[g] = adv[g].x() / upem;
    return out;
}

QString rawFontKey(const QRawFont& f) { return faceKey(f); }

QString keptFamilyName(const QString& family)
{
    // A few names for the process (those the templates name), never freed.
    static std::mutex lock;
    static std::vector<std::unique_ptr<char16_t[]>> kept;
    static QHash<QString, QString> names;
    std::lock_guard<std::mutex> l(lock);
    const auto found = names.constFind(family);
    if (found != names.constEnd())
        return *found;
    auto text = std::make_unique<char16_t[]>(size_t(family.size()) + 1);
    std::copy(family.utf16(), family.utf16() + family.size(), text.get());
    const QString name = QString::fromRawData(reinterpret_cast<const QChar*>(text.get()), family.size());
    kept.push_back(std::move(text));
    names.insert(family, name);
    return name;
}

const FontFace& FontFace::of(const QString& family, bool bold, bool italic)
{
    // A thread's faces, few enough to look through: a report has one family
    // in two or three styles. Each thread has its own, as Qt keeps its fonts.
    thread_local std::vector<std::unique_ptr<FontFace>> faces;
    for (const auto& f : faces)
        if (f->m_bold == bold && f->m_italic == italic && f->m_family == family)
            return *f;
    faces.push_back(std::make_unique<FontFace>(family, bold, italic));
    return *faces.back();
}

FontFace::FontFace(const QString& family, bool bold, bool italic)
    : m_family(family), m_bold(bold), m_italic(italic), m_glyphs(0x10000, kUnknown)
{
    QFont f(family);
    f.setBold(bold);
    f.setItalic(italic);
    m_raw = QRawFont::fromFont(f);
    if (!m_raw.isValid())
        return;
    m_upem = m_raw.unitsPerEm() > 0 ? m_raw.unitsPerEm() : 1000;
    m_key = faceKey(m_raw);
    m_advances = glyphAdvances(m_raw);
    QRawFont sized = m_raw;
    sized.setPixelSize(m_upem);
    m_ascent = sized.ascent() / m_upem;
    m_descent = sized.descent() / m_upem;
}

quint32 FontFace::lookUp(char16_t c) const
{
    // A block of 256 characters at a time: a text seldom stays in one.
    const char16_t first = char16_t(c & 0xFF00);
    QChar chars[256];
    quint32 glyphs[256];
    for (int i = 0; i < 256; ++i) {
        const char16_t u = char16_t(first + i);
        // Controls, surrogate halves and the private marks of the layout have no glyph of their own.
        chars[i] = (u < 0x20 || (u >= 0x7F && u < 0xA0) || QChar::isSurrogate(u)) ? QChar(0xFFFF) : QChar(u);
    }
    int n = 256;
    if (!m_raw.isValid() || !m_raw.glyphIndexesForChars(chars, 256, glyphs, &n) || n != 256)
        for (int i = 0; i < 256; ++i)
            glyphs[i] = 0;
    for (int i = 0; i < 256; ++i) {
        const char16_t u = char16_t(first + i);
        const bool none = chars[i] == QChar(0xFFFF) || glyphs[i] >= m_advances.size() || glyphs[i] >= kUnknown;
        m_glyphs[u] = none ? 0 : quint16(glyphs[i]);
    }
    return m_glyphs[c];
}

bool FontFace::covers(QStringView text) const
{
    for (QChar c : text)
        if (glyphOf(c.unicode()) == 0)
            return false;
    return true;
}

double FontFace::width(QStringView text) const
{
    double w = 0;
    for (QChar c : text) {
        const quint32 g = glyphOf(c.unicode());
        if (g == 0)
            return slowWidth(text.toString());
        w += m_advances[g];
    }
    return w;
}

int FontFace::fit(QStringView text, double ems) const
{
    double w = 0;
    const int n = int(text.size());
    for (int i = 0; i < n; ++i) {
        const quint32 g = glyphOf(text[i].unicode());
        if (g == 0) {
            // Measured as drawn: the longest start that fits, by halving.
            if (slowWidth(text.toString()) <= ems)
                return n;
            int lo = i, hi = n;
            while (lo < hi) {
                const int mid = (lo + hi + 1) / 2;
                if (slowWidth(text.left(mid).toString()) <= ems)
                    lo = mid;
                else
                    hi = mid - 1;
            }
            if (lo > 0 && lo < n && text[lo].isLowSurrogate())
                --lo;  // never half a character
            return lo;
        }
        w += m_advances[g];
        if (w > ems)
            return i;
    }
    return n;
}

double FontFace::slowWidth(const QString& text) const
{
    if (text.isEmpty())
        return 0;
    const SlowLine s = layOutSlow(m_family, m_bold, m_italic, text);
    return s.line.isValid() ? s.line.horizontalAdvance() / kShapePixels : 0.0;
}

QVector<TextRun> FontFace::shape(const QString& text) const
{
    if (!covers(text))
        return shapeSlow(text);
    TextRun run;
    run.font = m_raw;
    run.glyphs.reserve(text.size());
    run.pos.reserve(text.size());
    run.chars.reserve(text.size());
    double x = 0;
    for (QChar c : text) {
        const quint32 g = glyphOf(c.unicode());
        run.glyphs << g;
        run.pos << QPointF(x, 0);
        run.chars << QString(c);
        x += m_advances[g];
    }
    return {run};
}

bool FontFace::placeCovered(QStringView text, double x, double y, double em, QVector<quint32>& glyphs,
                            QVector<QPointF>& positions) const
{
    if (!covers(text))
        return false;
    // As shape() gives it and drawShapedText places it: the pen's position
    // in ems added up glyph by glyph, then scaled.
    double at = 0;
    for (QChar c : text) {
        const quint32 g = glyphOf(c.unicode());
        glyphs << g;
        positions << QPointF(x + at * em, y + 0.0 * em);
        at += m_advances[g];
    }
    return true;
}

QVector<TextRun> FontFace::shapeSlow(const QString& text) const
{
    QVector<TextRun> out;
    const SlowLine s = layOutSlow(m_family, m_bold, m_italic, text);
    if (!s.line.isValid())
        return out;
    const double baseline = s.line.ascent();
    // Which characters each glyph stands for, asked one character at a time.
    QHash<QString, QHash<quint32, QString>> charsOf;  // font key -> glyph -> characters
    for (int i = 0; i < text.size(); ++i) {
        const int len = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        for (const QGlyphRun& r : s.layout->glyphRuns(i, len)) {
            if (!realFont(r.rawFont()))
                continue;
            auto& m = charsOf[faceKey(r.rawFont())];
            for (quint32 g : r.glyphIndexes())
                if (!m.contains(g))
                    m.insert(g, text.mid(i, len));
        }
        i += len - 1;
    }
    for (const QGlyphRun& r : s.layout->glyphRuns()) {
        TextRun run;
        run.font = r.rawFont();
        run.glyphs = r.glyphIndexes();
        if (!realFont(run.font)) {
            // No font has these characters: this face's sign for a missing one, in their places.
            run.font = m_raw;
            run.glyphs.fill(0);
        }
        const auto& m = charsOf.value(faceKey(r.rawFont()));
        QSet<quint32> given;
        for (int i = 0; i < run.glyphs.size(); ++i) {
            const QPointF p = r.positions().value(i);
            run.pos << QPointF(p.x() / kShapePixels, (p.y() - baseline) / kShapePixels);
            const quint32 g = run.glyphs[i];
            run.chars << (given.contains(g) && m.value(g).isEmpty() ? QString() : m.value(g));
            given.insert(g);
        }
        out << run;
    }
    return out;
}

QRawFont sizedFont(const FontFace& face, const QRawFont& font, double pixelsPerEm)
{
    // One sized copy of each font per pixel size, to a thousandth of a
    // pixel: sizing a raw font makes a new engine. The face's own font (all
    // of a text it covers) is known by the face's name, kept; a fallback
    // font's name is made.
    struct Sized {
        QString key;
        qint64 milli;
        QRawFont font;
    };
    thread_local std::vector<Sized> sized;
    const qint64 milli = qRound64(pixelsPerEm * 1000);
    const bool own = font == face.raw();
    const QString fallbackKey = own ? QString() : faceKey(font);
    const QString& key = own ? face.key() : fallbackKey;
    for (const Sized& f : sized)
        if (f.milli == milli && f.key == key)
            return f.font;
    if (sized.size() > 64)
        sized.clear();
    QRawFont f = font;
    f.setPixelSize(pixelsPerEm);
    sized.push_back(Sized{key, milli, f});
    return sized.back().font;
}

void placeShapedText(const FontFace& face, const QString& text, double size, double x, double y,
                     double pixelsPerMm, const PlacedRunSink& each)
{
    const double em = size * kMmPerPoint * pixelsPerMm;  // pixels per em
    {
        QVector<quint32> glyphs;
        QVector<QPointF> pos;
        if (face.placeCovered(text, x, y, em, glyphs, pos)) {
            each(sizedFont(face, face.raw(), em), glyphs, pos, em);
            return;
        }
    }
    for (const TextRun& run : face.shape(text)) {
        QVector<QPointF> pos(run.pos.size());
        for (int i = 0; i < pos.size(); ++i)
            pos[i] = QPointF(x + run.pos[i].x() * em, y + run.pos[i].y() * em);
        each(sizedFont(face, run.font, em), run.glyphs, pos, em);
    }
}

void drawShapedText(QPainter& painter, const FontFace& face, const QString& text, double size, double x, double y,
                    double pixelsPerMm)
{
    if (text.isEmpty())
        return;
    if (!face.isValid()) {
        painter.drawText(QPointF(x, y), text);
        return;
    }
    placeShapedText(face, text, size, x, y, pixelsPerMm,
                    [&](const QRawFont& font, const QVector<quint32>& glyphs, const QVector<QPointF>& pos, double) {
                        QGlyphRun g;
                        g.setRawFont(font);
                        g.setGlyphIndexes(glyphs);
                        g.setPositions(pos);
                        painter.drawGlyphRun(QPointF(0, 0), g);
                    });
}

}  // namespace hotel::report
