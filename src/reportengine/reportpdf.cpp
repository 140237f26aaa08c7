#include "reportengine/reportpdf.h"

#include "reportengine/reporttext.h"

#include <QDateTime>
#include <QFile>
#include <QHash>
#include <QPainterPath>
#include <QVarLengthArray>
#include <QtEndian>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <thread>
#include <vector>

namespace hotel::report {

namespace {

constexpr double kPointsPerMm = 72.0 / 25.4;

// ------------------------------------------------------------------ writing numbers

void put(std::string& out, const char* s) { out.append(s); }
void put(std::string& out, const std::string& s) { out.append(s); }

void putInt(std::string& out, long long v)
{
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, r.ptr);
}

// A number in hundredths, written with no more digits than it needs ("12.5", "-3", "0.07").
void putCents(std::string& out, long long cents)
{
    if (cents < 0) {
        out.push_back('-');
        cents = -cents;
    }
    putInt(out, cents / 100);
    const int frac = int(cents % 100);
    if (frac == 0)
        return;
    out.push_back('.');
    out.push_back(char('0' + frac / 10));
    if (frac % 10)
        out.push_back(char('0' + frac % 10));
}

// To the nearest whole number, halves away from zero (as llround, without the library call).
inline long long nearest(double v) { return static_cast<long long>(v < 0 ? v - 0.5 : v + 0.5); }

void putNum(std::string& out, double v) { putCents(out, nearest(v * 100)); }

// A number with up to three decimals (font metrics in thousandths of an em).
void putFine(std::string& out, double v)
{
    long long m = std::llround(v * 1000);
    if (m < 0) {
        out.push_back('-');
        m = -m;
    }
    putInt(out, m / 1000);
    int frac = int(m % 1000);
    if (frac == 0)
        return;
    char d[4] = {char('0' + frac / 100), char('0' + frac / 10 % 10), char('0' + frac % 10), 0};
    int n = 3;
    while (n > 0 && d[n - 1] == '0')
        --n;
    out.push_back('.');
    out.append(d, n);
}

void putHex4(std::string& out, unsigned v)
{
    static const char* digits = "0123456789ABCDEF";
    out.push_back(digits[(v >> 12) & 15]);
    out.push_back(digits[(v >> 8) & 15]);
    out.push_back(digits[(v >> 4) & 15]);
    out.push_back(digits[v & 15]);
}

// A text as PDF writes it outside content streams: UTF-16 with its byte order mark, in hex.
std::string textString(const QString& s)
{
    std::string out = "<FEFF";
    for (QChar c : s)
        putHex4(out, c.unicode());
    out += ">";
    return out;
}

// The code of a glyph inside a literal string: two bytes, the few that would
// end or bend the string escaped.
inline void putCode(std::string& out, unsigned g)
{
    for (unsigned char b : {static_cast<unsigned char>(g >> 8), static_cast<unsigned char>(g & 0xFF)}) {
        if (b == '(' || b == ')' || b == '\\') {
            out.push_back('\\');
            out.push_back(char(b));
        } else if (b == '\r') {
            out.append("\\r");
        } else {
            out.push_back(char(b));
        }
    }
}

QByteArray deflate(const std::string& data)
{
    // qCompress puts the length in front of a zlib stream: the stream is what PDF reads.
    const QByteArray z = qCompress(reinterpret_cast<const uchar*>(data.data()), qsizetype(data.size()), 1);
    return z.mid(4);
}

// ------------------------------------------------------------------ font files

qint16 s16(const QByteArray& t, int at) { return qint16(u16(t, at)); }
quint32 u32(const QByteArray& t, int at) { return at + 4 <= t.size() ? qFromBigEndian<quint32>(t.constData() + at) : 0; }

void setU16(QByteArray& t, int at, quint16 v)
{
    if (at + 2 <= t.size())
        qToBigEndian(v, t.data() + at);
}

void appendU16(QByteArray& t, quint16 v)
{
    char b[2];
    qToBigEndian(v, b);
    t.append(b, 2);
}

void appendU32(QByteArray& t, quint32 v)
{
    char b[4];
    qToBigEndian(v, b);
    t.append(b, 4);
}

quint32 tableChecksum(const QByteArray& t)
{
    quint32 sum = 0;
    for (int i = 0; i < t.size(); i += 4) {
        quint32 v = 0;
        for (int k = 0; k < 4; ++k)
            v = (v << 8) | (i + k < t.size() ? quint8(t[i + k]) : 0);
        sum += v;
    }
    return sum;
}

// A TrueType font with only the glyphs in `keep` (and the pieces they are
// made of); every glyph keeps its number, the others are left empty.
QByteArray subsetTrueType(const QRawFont& raw, std::vector<bool> keep)
{
    const QByteArray head = raw.fontTable("head");
    const QByteArray loca = raw.fontTable("loca");
    const QByteArray glyf = raw.fontTable("glyf");
    const QByteArray maxp = raw.fontTable("maxp");
    const int glyphs = u16(maxp, 4);
    const bool longLoca = s16(head, 50) == 1;
    auto offsetOf = [&](int g) -> quint32 { return longLoca ? u32(loca, 4 * g) : quint32(u16(loca, 2 * g)) * 2; };
    keep.resize(glyphs, false);
    if (glyphs > 0)
        keep[0] = true;  // the glyph of a missing character
    // Composite glyphs need the glyphs they are built from.
    std::vector<int> todo;
    for (int g = 0; g < glyphs; ++g)
        if (keep[g])
            todo.push_back(g);
    while (!todo.empty()) {
        const int g = todo.back();
        todo.pop_back();
        const quint32 from = offsetOf(g), to = offsetOf(g + 1);
        if (to <= from + 10 || to > quint32(glyf.size()) || s16(glyf, int(from)) >= 0)
            continue;
        int at = int(from) + 10;
        for (;;) {
            if (at + 4 > int(to))
                break;
            const quint16 flags = u16(glyf, at);
            const quint16 part = u16(glyf, at + 2);
            if (part < glyphs && !keep[part]) {
                keep[part] = true;
                todo.push_back(part);
            }
            at += 4 + ((flags & 0x0001) ? 4 : 2);
            if (flags & 0x0008)
                at += 2;
            else if (flags & 0x0040)
                at += 4;
            else if (flags & 0x0080)
                at += 8;
            if (!(flags & 0x0020))
                break;
        }
    }
    QByteArray newGlyf, newLoca;
    for (int g = 0; g < glyphs; ++g) {
        appendU32(newLoca, quint32(newGlyf.size()));
        if (!keep[g])
            continue;
        const quint32 from = offsetOf(g), to = offsetOf(g + 1);
        if (to > from && to <= quint32(glyf.size()))
            newGlyf.append(glyf.constData() + from, int(to - from));
        while (newGlyf.size() % 4)
            newGlyf.append('\0');
    }
    appendU32(newLoca, quint32(newGlyf.size()));
    QByteArray newHead = head;
    setU16(newHead, 50, 1);  // long offsets
    if (newHead.size() >= 12)
        qToBigEndian<quint32>(0, newHead.data() + 8);  // checksum adjustment: not kept
    // Glyph names are not needed to show the glyphs: the short form of the table.
    QByteArray post = raw.fontTable("post").left(32);
    post.resize(32, '\0');
    qToBigEndian<quint32>(0x00030000, post.data());
    for (int i = 16; i < 32; ++i)
        post[i] = '\0';

    QList<QPair<QByteArray, QByteArray>> tables = {
        {"head", newHead}, {"hhea", raw.fontTable("hhea")}, {"maxp", maxp}, {"hmtx", raw.fontTable("hmtx")},
        {"loca", newLoca}, {"glyf", newGlyf}, {"post", post}};
    for (const char* tag : {"cvt ", "fpgm", "prep", "OS/2", "name"}) {
        const QByteArray t = raw.fontTable(tag);
        if (!t.isEmpty())
            tables << qMakePair(QByteArray(tag), t);
    }
    std::sort(tables.begin(), tables.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    const int n = int(tables.size());
    int power = 1, log2 = 0;
    while (power * 2 <= n) {
        power *= 2;
        ++log2;
    }
    QByteArray out;
    appendU32(out, 0x00010000);
    appendU16(out, quint16(n));
    appendU16(out, quint16(power * 16));
    appendU16(out, quint16(log2));
    appendU16(out, quint16(n * 16 - power * 16));
    quint32 offset = quint32(12 + 16 * n);
    QByteArray body;
    for (const auto& [tag, data] : tables) {
        out.append(tag.left(4));
        appendU32(out, tableChecksum(data));
        appendU32(out, offset + quint32(body.size()));
        appendU32(out, quint32(data.size()));
        body.append(data);
        while (body.size() % 4)
            body.append('\0');
    }
    out.append(body);
    return out;
}

// The font's own name for itself, fit for a PDF name.
QString postScriptName(const QRawFont& raw)
{
    QString name = (raw.familyName() + QLatin1Char('-') + raw.styleName());
    QString out;
    for (QChar c : name)
        if (c.unicode() > 0x20 && c.unicode() < 0x7F && !QStringLiteral("()<>[]{}/%#").contains(c))
            out += c;
    return out.isEmpty() ? QStringLiteral("Font") : out;
}

// ------------------------------------------------------------------ the file

struct Font {
    QRawFont raw;                       // of the thread that writes (Qt keeps its fonts per thread)
    QString family;                     // the face it was made from, to be had again on another thread
    bool bold = false, italic = false;
    QString key;
    int id = 0;                         // the Type0 font object
    int index = 0;                      // /F<index> in the resources
    std::vector<double> advances;       // ems per glyph
    std::vector<char16_t> unicode;      // per glyph: the character it stands for; 0 unused
    QHash<quint32, QString> longer;     // glyphs for more than one UTF-16 unit
    std::vector<char> used;             // per glyph: on a page
    bool outlines = true;               // TrueType outlines to embed; else drawn as shapes
    QHash<quint32, QPainterPath> paths; // the shapes, in font units
    double upem = 1000;
    // Codes of one byte for the glyphs of the printable ASCII characters (most
    // of a report), two bytes (0x8000 + glyph) for every other glyph: half the
    // bytes of two for each. A font of more glyphs than that leaves room for
    // has two bytes for every glyph, its number.
    bool compact = false;
    quint32 ascii[128] = {};            // the glyph of each printable ASCII character, 0 none

    // Writes a glyph's code into a string of the content.
    void code(std::string& out, quint32 glyph, char16_t ch) const
    {
        if (compact && ch >= 0x20 && ch < 0x7F && ascii[ch] == glyph && glyph != 0) {
            const char b = char(ch);
            if (b == '(' || b == ')' || b == '\\')
                out.push_back('\\');
            out.push_back(b);
            return;
        }
        putCode(out, compact ? (0x8000 | glyph) : glyph);
    }
};

}  // namespace

struct PdfWriter::Impl {
    void writePage(const QVector<ReportItem>& items, const QSizeF& sizeMm, bool countToCome = true);
    struct TextWriter;

    void writeEnd();
    void dropFonts()
    {
        fonts.clear();
        fontByKey.clear();
        lastFace = nullptr;
        lastFont = nullptr;
        lastFamily = nullptr;
    }
    int queued = 0;        // pages handed in

    QString path;
    QString title, creator;
    QFile file;
    std::string buf;       // what is not yet in the file
    qint64 written = 0;    // bytes in the file
    std::vector<qint64> offsets{0};
    std::vector<int> pages;
    QVector<QSizeF> pageSizes;
    std::vector<std::unique_ptr<Font>> fonts;
    QHash<QString, Font*> fontByKey;
    bool failed = false;
    bool complete = false;  // finish() has written the file's end
    // Texts that show the number of pages, written as forms once it is known.
    struct Deferred {
        int id;
        ReportItem item;
        double pageH;
    };
    std::vector<Deferred> deferred;
    QChar countMark;
    std::string content, graphics;

    // The face last seen, so a run of items in one font looks it up once.
    const QString* lastFamily = nullptr;
    QString lastFamilyValue;
    bool lastBold = false, lastItalic = false;
    const FontFace* lastFace = nullptr;
    Font* lastFont = nullptr;

    qint64 position() const { return written + qint64(buf.size()); }
    void flush(bool force = false)
    {
        if (buf.size() < (1 << 20) && !force)
            return;
        if (!buf.empty() && file.write(buf.data(), qint64(buf.size())) != qint64(buf.size()))
            failed = true;
        written += qint64(buf.size());
        buf.clear();
    }
    int reserve()
    {
        offsets.push_back(-1);
        return int(offsets.size()) - 1;
    }
    void begin(int id)
    {
        offsets[id] = position();
        putInt(buf, id);
        put(buf, " 0 obj\n");
    }
    void end() { put(buf, "endobj\n"); flush(); }
    void stream(int id, const std::string& dict, const QByteArray& data, bool deflated)
    {
        begin(id);
        put(buf, "<<");
        put(buf, dict);
        if (deflated)
            put(buf, "/Filter/FlateDecode");
        put(buf, "/Length ");
        putInt(buf, data.size());
        put(buf, ">>\nstream\n");
        buf.append(data.constData(), size_t(data.size()));
        put(buf, "\nendstream\n");
        end();
    }

    Font* fontFor(const FontFace& face, const QString& family, bool bold, bool italic)
    {
        return fontFor(face.raw(), face.key(), family, bold, italic);
    }
    // A font of a text's shaping (one the face fell back on) is had again
    // on another thread by its family and style, as a face is.
    Font* fontFor(const QRawFont& raw, const QString& key)
    {
        return fontFor(raw, key, raw.familyName(), raw.weight() >= QFont::Bold, raw.style() != QFont::StyleNormal);
    }
    Font* fontFor(const QRawFont& raw, const QString& key, const QString& family, bool bold, bool italic)
    {
        auto it = fontByKey.find(key);
        if (it != fontByKey.end())
            return *it;
        auto f = std::make_unique<Font>();
        f->raw = raw;
        f->family = family;
        f->bold = bold;
        f->italic = italic;
        f->key = key;
        f->upem = raw.unitsPerEm() > 0 ? raw.unitsPerEm() : 1000;
        f->advances = glyphAdvances(raw);
        f->unicode.assign(f->advances.size(), 0);
        f->used.assign(f->advances.size(), 0);
        f->outlines = !raw.fontTable("glyf").isEmpty() && !raw.fontTable("loca").isEmpty();
        f->compact = f->advances.size() <= 0x8000;
        if (f->compact) {
            QChar chars[0x5F];
            quint32 glyphs[0x5F];
            int n = 0x5F;
            for (int i = 0; i < 0x5F; ++i)
                chars[i] = QChar(char16_t(0x20 + i));
            if (raw.glyphIndexesForChars(chars, 0x5F, glyphs, &n) && n == 0x5F)
                for (int i = 0; i < 0x5F; ++i)
                    f->ascii[0x20 + i] = glyphs[i] < f->advances.size() ? glyphs[i] : 0;
        }
        f->index = int(fonts.size());
        if (f->outlines)
            f->id = reserve();
        Font* p = f.get();
        fonts.push_back(std::move(f));
        fontByKey.insert(key, p);
        return p;
    }

    const FontFace& faceOf(const ReportItem& it)
    {
        if (lastFace && lastBold == it.bold && lastItalic == it.italic
            && (lastFamily == &it.family || lastFamilyValue == it.family)) {
            lastFamily = &it.family;
            return *lastFace;
        }
        lastFace = &FontFace::of(it.family, it.bold, it.italic);
        lastFamily = &it.family;
        lastFamilyValue = it.family;
        lastBold = it.bold;
        lastItalic = it.italic;
        lastFont = lastFace->isValid() ? fontFor(*lastFace, it.family, it.bold, it.italic) : nullptr;
        return *lastFace;
    }

    // The pages may come from more than one thread (a long export goes on
    // laying out on a thread of its own, then ends on the caller's): the
    // faces and fonts a thread looked up are its own, and may be gone with
    // it, so a thread that writes takes its own before it writes.
    std::thread::id writer;
    void onThisThread()
    {
        const std::thread::id here = std::this_thread::get_id();
        if (here == writer)
            return;
        writer = here;
        lastFace = nullptr;
        lastFont = nullptr;
        lastFamily = nullptr;
        for (const std::unique_ptr<Font>& f : fonts) {
            const FontFace& face = FontFace::of(f->family, f->bold, f->italic);
            if (face.isValid() && face.key() == f->key)
                f->raw = face.raw();
        }
    }

    void shapeOps(std::string& graphics, Font& f, quint32 g, double x, double y, double sizeMm)
    {
        // Qt's outline of the glyph, in font units with y downwards, turned the PDF's way up.
        auto it = f.paths.find(g);
        if (it == f.paths.end()) {
            QRawFont sized = f.raw;
            sized.setPixelSize(f.upem);
            it = f.paths.insert(g, sized.pathForGlyph(g));
        }
        const double k = sizeMm / f.upem;
        const QPainterPath& p = *it;
        bool any = false;
        for (int i = 0; i < p.elementCount(); ++i) {
            const QPainterPath::Element e = p.elementAt(i);
            auto point = [&](const QPainterPath::Element& el) {
                putNum(graphics, x + el.x * k);
                graphics.push_back(' ');
                putNum(graphics, y - el.y * k);
                graphics.push_back(' ');
            };
            if (e.isMoveTo()) {
                point(e);
                put(graphics, "m\n");
            } else if (e.isLineTo()) {
                point(e);
                put(graphics, "l\n");
            } else if (e.isCurveTo() && i + 2 < p.elementCount()) {
                point(e);
                point(p.elementAt(i + 1));
                point(p.elementAt(i + 2));
                put(graphics, "c\n");
                i += 2;
            }
            any = true;
        }
        if (any)
            put(graphics, "f\n");
    }
};

PdfWriter::PdfWriter(const QString& path, const QString& title, const QString& creator) : d(std::make_unique<Impl>())
{
    d->path = path;
    d->title = title;
    d->creator = creator;
    refuseDatabaseFile(path);
    d->file.setFileName(path);
    if (!d->file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw ReportError(QStringLiteral("The file %1 cannot be written.").arg(path));
    d->buf.reserve(1 << 21);
    put(d->buf, "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n");
    for (int i = 0; i < 4; ++i)
        d->reserve();  // 1 catalog, 2 page tree, 3 resources, 4 document information
}

PdfWriter::~PdfWriter()
{
    // A report that failed part-way leaves no half file behind.
    if (!d->complete) {
        d->dropFonts();
        d->file.close();
        d->file.remove();
    }
}

int PdfWriter::pageCount() const { return d->queued; }

void PdfWriter::setPageCountMark(QChar mark) { d->countMark = mark; }

void PdfWriter::page(const QVector<ReportItem>& items, const QSizeF& sizeMm, bool countToCome)
{
    ++d->queued;
    d->onThisThread();
    d->writePage(items, sizeMm, countToCome);
}

void PdfWriter::page(QVector<ReportItem>&& items, const QSizeF& sizeMm, bool countToCome)
{
    ++d->queued;
    d->onThisThread();
    d->writePage(items, sizeMm, countToCome);
}

// Writes texts into a text object of a content stream, moving from one to
// the next and naming the font only when it changes.
struct PdfWriter::Impl::TextWriter {
    Impl& w;
    std::string& c;
    long long lx = 0, ly = 0;  // the text line's origin, in hundredths of a mm
    const Font* curFont = nullptr;
    long long curSize = -1;

    void moveTo(double x, double y)
    {
        const long long ix = nearest(x * 100), iy = nearest(y * 100);
        putCents(c, ix - lx);
        c.push_back(' ');
        putCents(c, iy - ly);
        put(c, " Td");
        lx = ix;
        ly = iy;
    }
    void setFont(const Font* f, double sizeMm)
    {
        const long long s = nearest(sizeMm * 1000);
        if (f == curFont && s == curSize)
            return;
        curFont = f;
        curSize = s;
        put(c, "/F");
        putInt(c, f->index);
        c.push_back(' ');
        putFine(c, sizeMm);
        put(c, " Tf\n");
    }
    // One item's text, on a page `pageH` mm high; shapes of glyphs without
    // outlines go to `shapes`.
    void text(const ReportItem& it, double pageH, std::string& shapes);
};

void PdfWriter::Impl::TextWriter::text(const ReportItem& it, double pageH, std::string& shapes)
{
    const FontFace& face = w.faceOf(it);
    if (!face.isValid() || !w.lastFont)
        return;
    Font& font = *w.lastFont;
    const double sizeMm = it.size * kMmPerPoint;
    const QString& text = it.text;
    // One pass over the characters: their glyphs and the text's width.
    QVarLengthArray<quint16, 64> glyphs;
    double ems = 0;
    bool fast = font.outlines;
    for (QChar ch : text) {
        const quint32 gl = face.glyphOf(ch.unicode());
        if (gl == 0) {
            fast = false;
            break;
        }
        glyphs.append(quint16(gl));
        ems += face.advance(gl);
    }
    const double width = (fast ? ems : face.width(text)) * sizeMm;
    double x = it.rect.left();
    if (it.align & Qt::AlignRight)
        x = it.rect.right() - width;
    else if (it.align & Qt::AlignHCenter)
        x = it.rect.left() + (it.rect.width() - width) / 2;
    const double base = it.rect.top() + face.baseline(it.rect.height() / sizeMm) * sizeMm;
    const double y = pageH - base;
    if (fast) {
        setFont(&font, sizeMm);
        moveTo(x, y);
        c.reserve(c.size() + size_t(glyphs.size()) * 4 + 8);
        c.push_back('(');
        for (int i = 0; i < glyphs.size(); ++i) {
            const quint16 gl = glyphs[i];
            font.code(c, gl, text[i].unicode());
            if (!font.used[gl]) {
                font.used[gl] = 1;
                font.unicode[gl] = text[i].unicode();
            }
        }
        c.append(")Tj\n", 4);
        return;
    }
    // Glyph by glyph, each at the place its shaping gave it.
    for (const TextRun& run : face.shape(text)) {
        Font* f = w.fontFor(run.font, rawFontKey(run.font));
        for (int i = 0; i < run.glyphs.size(); ++i) {
            const quint32 gl = run.glyphs[i];
            if (gl >= f->used.size())
                continue;
            const double gx = x + run.pos[i].x() * sizeMm, gy = y - run.pos[i].y() * sizeMm;
            if (!f->used[gl]) {
                f->used[gl] = 1;
                const QString& chars = run.chars.value(i);
                if (chars.size() == 1)
                    f->unicode[gl] = chars[0].unicode();
                else if (!chars.isEmpty())
                    f->longer.insert(gl, chars);
            }
            if (!f->outlines) {
                w.shapeOps(shapes, *f, gl, gx, gy, sizeMm);
                continue;
            }
            setFont(f, sizeMm);
            moveTo(gx, gy);
            c.push_back('(');
            f->code(c, gl, 0);
            put(c, ")Tj\n");
        }
    }
}

void PdfWriter::Impl::writePage(const QVector<ReportItem>& items, const QSizeF& sizeMm, bool countToCome)
{
    Impl& w = *this;
    const double pageH = sizeMm.height();
    std::string& c = w.content;
    std::string& g = w.graphics;
    c.clear();
    g.clear();
    // Millimetres from the bottom left corner.
    put(g, "2.83465 0 0 2.83465 0 0 cm 0.25 w 2 J 2 j\n");
    put(c, "BT\n");
    TextWriter texts{w, c};
    for (const ReportItem& it : items) {
        switch (it.kind) {
        case ReportItem::Text:
            if (it.text.isEmpty())
                break;
            if (countToCome && !countMark.isNull() && it.text.contains(countMark)) {
                // The number of pages is known once the last is written: the
                // text goes into a form of its own, written then.
                const int id = w.reserve();
                deferred.push_back({id, it, pageH});
                put(g, "/P");
                putInt(g, id);
                put(g, " Do\n");
                break;
            }
            texts.text(it, pageH, g);
            break;
        case ReportItem::Line:
            putNum(g, it.rect.left());
            g.push_back(' ');
            putNum(g, pageH - it.rect.top());
            put(g, " m ");
            putNum(g, it.rect.right());
            g.push_back(' ');
            putNum(g, pageH - it.rect.top());
            put(g, " l S\n");
            break;
        case ReportItem::Box:
            putNum(g, it.rect.left());
            g.push_back(' ');
            putNum(g, pageH - it.rect.bottom());
            g.push_back(' ');
            putNum(g, it.rect.width());
            g.push_back(' ');
            putNum(g, it.rect.height());
            put(g, " re S\n");
            break;
        }
    }
    put(c, "ET\n");
    g += c;

    const int pageId = w.reserve();
    const int contentId = w.reserve();
    w.pages.push_back(pageId);
    w.begin(pageId);
    put(w.buf, "<</Type/Page/Parent 2 0 R/Resources 3 0 R/MediaBox[0 0 ");
    putNum(w.buf, sizeMm.width() * kPointsPerMm);
    w.buf.push_back(' ');
    putNum(w.buf, sizeMm.height() * kPointsPerMm);
    put(w.buf, "]/Contents ");
    putInt(w.buf, contentId);
    put(w.buf, " 0 R>>\n");
    w.end();
    w.stream(contentId, std::string(), deflate(g), true);
}

void PdfWriter::finish()
{
    Impl& w = *d;
    w.onThisThread();
    try {
        if (w.queued == 0)
            w.writePage({}, QSizeF(210, 297));  // no page: one blank page
        w.writeEnd();
    } catch (...) {
        w.dropFonts();
        throw;
    }
    w.dropFonts();
    if (w.failed)
        throw ReportError(QStringLiteral("The file %1 cannot be written.").arg(w.path));
    w.complete = true;
}

void PdfWriter::Impl::writeEnd()
{
    Impl& w = *this;
    if (w.pages.empty())
        w.writePage({}, QSizeF(210, 297));
    // The page count, now that it is known, into each text that shows it.
    const QString count = QString::number(w.pages.size());
    for (Deferred& d : w.deferred) {
        d.item.text.replace(countMark, count);
        std::string text = "BT\n", shapes;
        TextWriter{w, text}.text(d.item, d.pageH, shapes);
        put(text, "ET\n");
        std::string dict = "/Type/XObject/Subtype/Form/Resources 3 0 R/BBox[0 0 ";
        putNum(dict, 10000);
        dict.push_back(' ');
        putNum(dict, 10000);
        dict.push_back(']');
        w.stream(d.id, dict, deflate(shapes + text), true);
    }
    // Fonts: each a subset of its file, with its widths and its characters.
    for (auto& fp : w.fonts) {
        Font& f = *fp;
        if (!f.outlines)
            continue;
        const int cid = w.reserve(), desc = w.reserve(), file = w.reserve(), uni = w.reserve();
        const int encoding = f.compact ? w.reserve() : 0;
        // A tag of six capitals marks a subset; it follows from what the subset holds.
        quint32 h = 2166136261u;
        for (size_t g = 0; g < f.used.size(); ++g)
            if (f.used[g])
                h = (h ^ quint32(g)) * 16777619u;
        std::string tag;
        for (int i = 0; i < 6; ++i) {
            tag.push_back(char('A' + h % 26));
            h /= 26;
        }
        const std::string name = tag + "+" + postScriptName(f.raw).toStdString();
        const double k = 1000.0 / f.upem;

        w.begin(f.id);
        put(w.buf, "<</Type/Font/Subtype/Type0/BaseFont/" + name + "/Encoding");
        if (f.compact) {
            w.buf.push_back(' ');
            putInt(w.buf, encoding);
            put(w.buf, " 0 R");
        } else {
            put(w.buf, "/Identity-H");
        }
        put(w.buf, "/DescendantFonts[");
        putInt(w.buf, cid);
        put(w.buf, " 0 R]/ToUnicode ");
        putInt(w.buf, uni);
        put(w.buf, " 0 R>>\n");
        w.end();

        w.begin(cid);
        put(w.buf, "<</Type/Font/Subtype/CIDFontType2/BaseFont/" + name
                       + "/CIDSystemInfo<</Registry(Adobe)/Ordering(Identity)/Supplement 0>>/FontDescriptor ");
        putInt(w.buf, desc);
        put(w.buf, " 0 R/CIDToGIDMap/Identity/DW 0/W[");
        for (size_t g = 0; g < f.used.size();) {
            if (!f.used[g]) {
                ++g;
                continue;
            }
            putInt(w.buf, qint64(g));
            w.buf.push_back('[');
            bool first = true;
            for (; g < f.used.size() && f.used[g]; ++g) {
                if (!first)
                    w.buf.push_back(' ');
                first = false;
                putFine(w.buf, f.advances[g] * 1000);
            }
            put(w.buf, "]");
        }
        put(w.buf, "]>>\n");
        w.end();

        const QByteArray head = f.raw.fontTable("head"), hhea = f.raw.fontTable("hhea"), os2 = f.raw.fontTable("OS/2"),
                         post = f.raw.fontTable("post");
        const double ascent = s16(hhea, 4) * k, descent = s16(hhea, 6) * k;
        const double capHeight = u16(os2, 0) >= 2 && os2.size() >= 90 ? s16(os2, 88) * k : ascent;
        const double italicAngle = post.size() >= 8 ? qint32(u32(post, 4)) / 65536.0 : 0.0;
        int flags = 32;
        if (u32(post, 12) != 0)
            flags |= 1;
        if (italicAngle != 0)
            flags |= 64;
        w.begin(desc);
        put(w.buf, "<</Type/FontDescriptor/FontName/" + name + "/Flags ");
        putInt(w.buf, flags);
        put(w.buf, "/FontBBox[");
        putNum(w.buf, s16(head, 36) * k);
        w.buf.push_back(' ');
        putNum(w.buf, s16(head, 38) * k);
        w.buf.push_back(' ');
        putNum(w.buf, s16(head, 40) * k);
        w.buf.push_back(' ');
        putNum(w.buf, s16(head, 42) * k);
        put(w.buf, "]/ItalicAngle ");
        putNum(w.buf, italicAngle);
        put(w.buf, "/Ascent ");
        putNum(w.buf, ascent);
        put(w.buf, "/Descent ");
        putNum(w.buf, descent);
        put(w.buf, "/CapHeight ");
        putNum(w.buf, capHeight);
        put(w.buf, "/StemV 80/FontFile2 ");
        putInt(w.buf, file);
        put(w.buf, " 0 R>>\n");
        w.end();

        const QByteArray program = subsetTrueType(f.raw, std::vector<bool>(f.used.begin(), f.used.end()));
        std::string dict = "/Length1 ";
        putInt(dict, program.size());
        w.stream(file, dict, qCompress(program, 6).mid(4), true);

        const char* codespace = f.compact ? "2 begincodespacerange\n<00><7F>\n<8000><FFFF>\nendcodespacerange\n"
                                          : "1 begincodespacerange\n<0000><FFFF>\nendcodespacerange\n";
        auto putCodeHex = [&](std::string& out, unsigned code, bool oneByte) {
            static const char* digits = "0123456789ABCDEF";
            out.push_back('<');
            if (oneByte) {
                out.push_back(digits[(code >> 4) & 15]);
                out.push_back(digits[code & 15]);
            } else {
                putHex4(out, code);
            }
            out.push_back('>');
        };
        if (f.compact) {
            // The codes of the font's glyphs: the ASCII characters' own, and 0x8000 on.
            std::string enc = "/CIDInit/ProcSet findresource begin\n12 dict begin\nbegincmap\n"
                              "/CIDSystemInfo<</Registry(Adobe)/Ordering(Identity)/Supplement 0>>def\n"
                              "/CMapName/Hotel-Compact-H def\n/CMapType 1 def\n";
            enc += codespace;
            int singles = 0;
            for (int ch = 0x20; ch < 0x7F; ++ch)
                singles += f.ascii[ch] ? 1 : 0;
            putInt(enc, singles);
            put(enc, " begincidchar\n");
            for (int ch = 0x20; ch < 0x7F; ++ch) {
                if (!f.ascii[ch])
                    continue;
                putCodeHex(enc, unsigned(ch), true);
                enc.push_back(' ');
                putInt(enc, f.ascii[ch]);
                enc.push_back('\n');
            }
            put(enc, "endcidchar\n1 begincidrange\n<8000><FFFF> 0\nendcidrange\n"
                     "endcmap\nCMapName currentdict/CMap defineresource pop\nend\nend\n");
            w.stream(encoding, "/Type/CMap/CMapName/Hotel-Compact-H"
                               "/CIDSystemInfo<</Registry(Adobe)/Ordering(Identity)/Supplement 0>>",
                     deflate(enc), true);
        }

        // Which characters each glyph stands for, so the text can be found and copied.
        std::string cmap = "/CIDInit/ProcSet findresource begin\n12 dict begin\nbegincmap\n"
                           "/CIDSystemInfo<</Registry(Adobe)/Ordering(UCS)/Supplement 0>>def\n"
                           "/CMapName/Adobe-Identity-UCS def\n/CMapType 2 def\n";
        cmap += codespace;
        struct Entry {
            unsigned code;
            bool oneByte;
            QString chars;
        };
        std::vector<Entry> map;
        if (f.compact)
            for (int ch = 0x20; ch < 0x7F; ++ch)
                if (f.ascii[ch] && f.used[f.ascii[ch]])
                    map.push_back({unsigned(ch), true, QString(QChar(char16_t(ch)))});
        for (size_t g = 0; g < f.used.size(); ++g) {
            if (!f.used[g])
                continue;
            const unsigned code = f.compact ? unsigned(0x8000 | g) : unsigned(g);
            if (f.unicode[g])
                map.push_back({code, false, QString(QChar(f.unicode[g]))});
            else if (f.longer.contains(quint32(g)))
                map.push_back({code, false, f.longer.value(quint32(g))});
        }
        for (size_t i = 0; i < map.size(); i += 100) {
            const size_t n = std::min<size_t>(100, map.size() - i);
            putInt(cmap, qint64(n));
            put(cmap, " beginbfchar\n");
            for (size_t j = i; j < i + n; ++j) {
                putCodeHex(cmap, map[j].code, map[j].oneByte);
                cmap.push_back('<');
                for (QChar ch : map[j].chars)
                    putHex4(cmap, ch.unicode());
                put(cmap, ">\n");
            }
            put(cmap, "endbfchar\n");
        }
        put(cmap, "endcmap\nCMapName currentdict/CMap defineresource pop\nend\nend\n");
        w.stream(uni, std::string(), deflate(cmap), true);
    }

    w.begin(3);
    put(w.buf, "<</ProcSet[/PDF/Text]/Font<<");
    for (const auto& f : w.fonts) {
        if (!f->outlines)
            continue;
        put(w.buf, "/F");
        putInt(w.buf, f->index);
        w.buf.push_back(' ');
        putInt(w.buf, f->id);
        put(w.buf, " 0 R");
    }
    put(w.buf, ">>");
    if (!w.deferred.empty()) {
        put(w.buf, "/XObject<<");
        for (const Deferred& d : w.deferred) {
            put(w.buf, "/P");
            putInt(w.buf, d.id);
            w.buf.push_back(' ');
            putInt(w.buf, d.id);
            put(w.buf, " 0 R\n");
        }
        put(w.buf, ">>");
    }
    put(w.buf, ">>\n");
    w.end();

    w.begin(2);
    put(w.buf, "<</Type/Pages/Count ");
    putInt(w.buf, qint64(w.pages.size()));
    put(w.buf, "/Kids[");
    for (size_t i = 0; i < w.pages.size(); ++i) {
        if (i)
            w.buf.push_back(i % 16 ? ' ' : '\n');
        putInt(w.buf, w.pages[i]);
        put(w.buf, " 0 R");
    }
    put(w.buf, "]>>\n");
    w.end();

    w.begin(1);
    put(w.buf, "<</Type/Catalog/Pages 2 0 R>>\n");
    w.end();

    w.begin(4);
    put(w.buf, "<</Title" + textString(w.title) + "/Creator" + textString(w.creator) + "/Producer"
                   + textString(w.creator) + "/CreationDate(D:"
                   + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss")).toStdString() + ")>>\n");
    w.end();

    const qint64 xref = w.position();
    put(w.buf, "xref\n0 ");
    putInt(w.buf, qint64(w.offsets.size()));
    put(w.buf, "\n0000000000 65535 f \n");
    for (size_t i = 1; i < w.offsets.size(); ++i) {
        char line[32];  // ten digits and the fixed rest; a longer offset is never cut
        std::snprintf(line, sizeof line, "%010lld 00000 n \n", static_cast<long long>(qMax<qint64>(0, w.offsets[i])));
        put(w.buf, line);
    }
    put(w.buf, "trailer\n<</Size ");
    putInt(w.buf, qint64(w.offsets.size()));
    put(w.buf, "/Root 1 0 R/Info 4 0 R>>\nstartxref\n");
    putInt(w.buf, xref);
    put(w.buf, "\n%%EOF\n");
    w.flush(true);
    w.file.close();
    if (w.file.error() != QFileDevice::NoError)
        w.failed = true;
}

}  // namespace hotel::report
