// Build-time artwork renderer.
//   orvik-render-svg IN.svg OUT.png [WIDTH HEIGHT]
//     Renders an SVG to a PNG with an alpha channel. Without a size the SVG's
//     own width and height are used.
//   orvik-render-svg --sheet OUT.png IN.png...
//     Composes the given pictures, each with its file name and size, on one
//     contact sheet (over a checker board so see-through parts show).
//   orvik-render-svg --measure PX BOLD TEXT...
//     Prints the advance width in pixels of each TEXT in "DejaVu Sans" (the
//     artwork generator uses it to fit words on button faces).
#include <QColor>
#include <QFontMetricsF>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>

#include <algorithm>
#include <cstdio>

namespace {

int fail(const QString& msg)
{
    std::fprintf(stderr, "orvik-render-svg: %s\n", qPrintable(msg));
    return 1;
}

int renderOne(const QString& in, const QString& out, QSize size)
{
    QSvgRenderer svg(in);
    if (!svg.isValid())
        return fail(QStringLiteral("cannot read %1").arg(in));
    if (size.isEmpty())
        size = svg.defaultSize();
    if (size.isEmpty())
        return fail(QStringLiteral("%1 has no size").arg(in));
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        svg.render(&p, QRectF(QPointF(0, 0), QSizeF(size)));
    }
    if (!img.convertToFormat(QImage::Format_ARGB32).save(out, "PNG"))
        return fail(QStringLiteral("cannot write %1").arg(out));
    return 0;
}

void checker(QPainter& p, const QRect& r)
{
    p.save();
    p.setClipRect(r);
    const int s = 8;
    for (int y = r.top(); y <= r.bottom(); y += s)
        for (int x = r.left(); x <= r.right(); x += s)
            p.fillRect(x, y, s, s, (((x - r.left()) / s + (y - r.top()) / s) % 2) ? QColor(70, 70, 78) : QColor(52, 52, 60));
    p.restore();
}

int sheet(const QString& out, QStringList files)
{
    std::sort(files.begin(), files.end());
    struct Cell { QString name; QImage img; QSize shown; };
    QList<Cell> cells;
    for (const QString& f : files) {
        QImage img(f);
        if (img.isNull())
            return fail(QStringLiteral("cannot read %1").arg(f));
        QSize shown = img.size();
        // Very large pictures (backgrounds) are shown scaled down.
        if (shown.width() > 700 || shown.height() > 500)
            shown.scale(700, 500, Qt::KeepAspectRatio);
        cells.append({QFileInfo(f).fileName(), img, shown});
    }
    const int sheetWidth = 2000, pad = 12, label = 30;
    // Shelf packing, row by row.
    struct Placed { int x, y; };
    QList<Placed> pos;
    int x = pad, y = pad, rowH = 0;
    for (const Cell& c : cells) {
        const int w = std::max(c.shown.width(), 150), h = c.shown.height() + label;
        if (x + w + pad > sheetWidth) {
            x = pad;
            y += rowH + pad;
            rowH = 0;
        }
        pos.append({x, y});
        x += w + pad;
        rowH = std::max(rowH, h);
    }
    const int height = y + rowH + pad;
    QImage img(sheetWidth, height, QImage::Format_ARGB32);
    img.fill(QColor(30, 30, 34));
    QPainter p(&img);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(11);
    p.setFont(f);
    for (qsizetype i = 0; i < cells.size(); ++i) {
        const Cell& c = cells[i];
        const QRect r(pos[i].x, pos[i].y, c.shown.width(), c.shown.height());
        checker(p, r);
        p.drawImage(r, c.img);
        p.setPen(QColor(220, 220, 220));
        p.drawText(QRect(r.left(), r.bottom() + 2, std::max(r.width(), 150), label - 2),
                   Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                   QStringLiteral("%1 %2x%3").arg(c.name).arg(c.img.width()).arg(c.img.height()));
    }
    p.end();
    if (!img.save(out, "PNG"))
        return fail(QStringLiteral("cannot write %1").arg(out));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // Rendering needs fonts but no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    if (args.size() >= 4 && args[0] == QLatin1String("--measure")) {
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPixelSize(args[1].toInt());
        f.setBold(args[2] == QLatin1String("1"));
        const QFontMetricsF fm(f);
        QTextStream out(stdout);
        for (const QString& t : args.mid(3))
            out << fm.horizontalAdvance(t) << "\n";
        return 0;
    }
    if (args.size() >= 2 && args[0] == QLatin1String("--sheet"))
        return sheet(args[1], args.mid(2));
    if (args.size() == 2)
        return renderOne(args[0], args[1], QSize());
    if (args.size() == 4) {
        bool okW = false, okH = false;
        const QSize s(args[2].toInt(&okW), args[3].toInt(&okH));
        if (!okW || !okH || s.isEmpty())
            return fail(QStringLiteral("bad size"));
        return renderOne(args[0], args[1], s);
    }
    return fail(QStringLiteral("usage: orvik-render-svg IN.svg OUT.png [W H] | --sheet OUT.png IN.png..."));
}
