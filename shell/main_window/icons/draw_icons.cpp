// Draws the bundled toolbar pictures and the window icon into PNG files, at 16 and 32 pixels (the
// second for screens scaled by 2). The PNGs are committed; run this only to change a picture:
//   cmake --build <build> --target kromvi_draw_icons
//   QT_QPA_PLATFORM=offscreen <build>/shell/main_window/kromvi_draw_icons shell/main_window/icons
// Every picture is drawn on a 16-unit grid and scaled, so both sizes come from the same strokes.
// A picture's shape is carried by its edge, which stands on the toolbar of a light theme (about
// #EFEFEF) and of a dark one (about #323232) alike: every colour that can form the edge is a mid
// tone whose relative luminance lies between 0.20 and 0.25, at least 3 to 1 against both.

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

using Draw = std::function<void(QPainter&)>;

const QColor Outline(131, 131, 131);
const QColor Paper(255, 255, 255);
const QColor Folder(230, 180, 60);
const QColor FolderDark(170, 125, 30);
const QColor Blue(40, 100, 190);
// The edge of the blue pictures.
const QColor BlueEdge(90, 128, 200);
// The edge of the wooden ones.
const QColor Wood(165, 120, 60);

// A stroke one grid unit wide is 1 pixel at size 16 and 2 at size 32. The pictures mostly put
// outlines on half units for this reason: an edge at 1.5 covers 1.0 to 2.0, which is whole pixels,
// so antialiasing does not blur it. The miter join keeps corners square.
QPen OutlinePen(const QColor& color = Outline) {
    QPen pen(color, 1.0);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

// A sheet of paper with a folded top-right corner.
void Sheet(QPainter& p, const QRectF& r) {
    const qreal fold = 3; // on the half-unit grid, as the edges are, so the fold line stays crisp
    QPainterPath sheet;
    sheet.moveTo(r.left(), r.top());
    sheet.lineTo(r.right() - fold, r.top());
    sheet.lineTo(r.right(), r.top() + fold);
    sheet.lineTo(r.right(), r.bottom());
    sheet.lineTo(r.left(), r.bottom());
    sheet.closeSubpath();
    p.setPen(OutlinePen());
    p.setBrush(Paper);
    p.drawPath(sheet);
    QPainterPath corner;
    corner.moveTo(r.right() - fold, r.top());
    corner.lineTo(r.right() - fold, r.top() + fold);
    corner.lineTo(r.right(), r.top() + fold);
    // The fold in the edge's own tone: the slanted edge then softens into nothing lighter.
    p.setBrush(Outline);
    p.drawPath(corner);
}

// Line i lies at top + i * step: DrawTextViewer's four lines from 6.5 fall on 6.5, 8.5, 10.5 and
// 12.5. The painter keeps the grey pen afterwards, so a caller that draws more must set its own.
void TextLines(QPainter& p, qreal left, qreal right, qreal top, int count, qreal step = 2.0) {
    p.setPen(QPen(QColor(120, 120, 120), 1.0));
    for (int i = 0; i < count; ++i)
        p.drawLine(QPointF(left, top + i * step), QPointF(right, top + i * step));
}

void DrawNew(QPainter& p) {
    Sheet(p, QRectF(3.5, 1.5, 9, 13));
    // A small spark: something new.
    p.setPen(QPen(QColor(190, 115, 0), 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(12.5, 10), QPointF(12.5, 15));
    p.drawLine(QPointF(10, 12.5), QPointF(15, 12.5));
}

void DrawOpen(QPainter& p) {
    p.setPen(OutlinePen(FolderDark));
    p.setBrush(FolderDark);
    QPainterPath back;
    back.moveTo(1.5, 3.5);
    back.lineTo(6, 3.5);
    back.lineTo(7.5, 5);
    back.lineTo(13.5, 5);
    back.lineTo(13.5, 13.5);
    back.lineTo(1.5, 13.5);
    back.closeSubpath();
    p.drawPath(back);
    QPainterPath front;
    front.moveTo(3.5, 7.5);
    front.lineTo(15.5, 7.5);
    front.lineTo(13.5, 13.5);
    front.lineTo(1.5, 13.5);
    front.closeSubpath();
    // A broad edge: the light front never shows through the softened pixels of its slant.
    QPen broad(FolderDark, 2.4);
    broad.setJoinStyle(Qt::BevelJoin);
    p.setPen(broad);
    p.setBrush(Folder);
    p.drawPath(front);
}

void DrawTextViewer(QPainter& p) {
    p.setPen(OutlinePen());
    p.setBrush(Paper);
    p.drawRect(QRectF(2.5, 2.5, 11, 12));
    p.setBrush(Blue);
    p.drawRect(QRectF(2.5, 1.5, 11, 2.5));
    TextLines(p, 4.5, 11.5, 6.5, 4);
}

void DrawSave(QPainter& p) {
    QPainterPath disk;
    disk.moveTo(1.5, 1.5);
    disk.lineTo(12.5, 1.5);
    disk.lineTo(14.5, 3.5);
    disk.lineTo(14.5, 14.5);
    disk.lineTo(1.5, 14.5);
    disk.closeSubpath();
    p.setPen(OutlinePen(BlueEdge));
    p.setBrush(Blue);
    p.drawPath(disk);
    // The slanted corner's edge is broadened inwards, so that its softened pixels mix the edge's
    // tone with nothing darker.
    QPainterPath corner;
    corner.moveTo(9.5, 1.5);
    corner.lineTo(12.5, 1.5);
    corner.lineTo(14.5, 3.5);
    corner.lineTo(14.5, 6.5);
    corner.closeSubpath();
    p.setBrush(BlueEdge);
    p.drawPath(corner);
    p.setBrush(Paper);
    p.drawRect(QRectF(4, 1.5, 8, 5));
    p.setBrush(QColor(210, 210, 210));
    p.drawRect(QRectF(3.5, 9.5, 9, 5));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 50, 110));
    p.drawRect(QRectF(9, 2.5, 2, 3));
}

void DrawCopy(QPainter& p) {
    Sheet(p, QRectF(1.5, 1.5, 8, 10));
    // Drawn second and shifted 5 right and 3 down, this sheet hides part of the first.
    Sheet(p, QRectF(6.5, 4.5, 8, 10));
    TextLines(p, 8.5, 12.5, 9, 3);
}

void DrawPaste(QPainter& p) {
    p.setPen(OutlinePen(Wood));
    p.setBrush(Wood);
    p.drawRoundedRect(QRectF(2.5, 2.5, 10, 12), 1, 1);
    p.setBrush(QColor(200, 200, 200));
    p.setPen(OutlinePen());
    p.drawRect(QRectF(5.5, 1.5, 4, 2.5));
    Sheet(p, QRectF(7.5, 6.5, 7, 8));
}

void DrawFind(QPainter& p) {
    // Glass of a mid tone, as the rim is, so that the rim's softened inside stays a mid tone.
    p.setPen(QPen(Outline, 1.5));
    p.setBrush(BlueEdge);
    p.drawEllipse(QPointF(6.5, 6.5), 4.5, 4.5);
    p.setPen(QPen(Wood, 2.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(10.2, 10.2), QPointF(14.2, 14.2));
}

void DrawHelp(QPainter& p) {
    // One colour for the disc and its edge, so that the softened rim mixes in nothing darker.
    p.setPen(OutlinePen(BlueEdge));
    p.setBrush(BlueEdge);
    p.drawEllipse(QPointF(8, 8), 7, 7);
    p.setPen(QPen(Paper, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    QPainterPath mark;
    mark.moveTo(5.6, 6.2);
    mark.cubicTo(5.6, 3.4, 10.4, 3.4, 10.4, 6.0);
    mark.cubicTo(10.4, 7.8, 8, 7.8, 8, 9.6);
    p.drawPath(mark);
    p.setPen(Qt::NoPen);
    p.setBrush(Paper);
    p.drawEllipse(QPointF(8, 12), 1.1, 1.1);
}

void DrawProperties(QPainter& p) {
    p.setPen(OutlinePen());
    p.setBrush(Paper);
    p.drawRect(QRectF(1.5, 1.5, 13, 13));
    const QColor swatches[] = {QColor(220, 40, 40), QColor(40, 170, 60), QColor(40, 90, 210)};
    for (int i = 0; i < 3; ++i) {
        // Rows start at 3.5, 7 and 10.5. The outline pen is set again in each round because the
        // text line below leaves the grey one behind.
        const qreal top = 3.5 + i * 3.5;
        p.setPen(OutlinePen());
        p.setBrush(swatches[i]);
        p.drawRect(QRectF(3.5, top, 2.5, 2.5));
        p.setPen(QPen(QColor(120, 120, 120), 1.0));
        p.drawLine(QPointF(7.5, top + 1.25), QPointF(12.5, top + 1.25));
    }
}

// The six marks of a new palette, two rows of three.
void DrawWindowIcon(QPainter& p) {
    const QColor marks[] = {QColor(255, 0, 0),   QColor(255, 255, 0), QColor(0, 255, 0),
                            QColor(0, 255, 255), QColor(0, 0, 255),   QColor(255, 0, 255)};
    p.setPen(OutlinePen(QColor(40, 40, 40)));
    for (int i = 0; i < 6; ++i) {
        p.setBrush(marks[i]);
        // Mark i = 4 is in column 1, row 1, at (5.5, 8.5). Neighbours in a row share an edge; the
        // rows are 6 apart, so their outlines lie side by side.
        p.drawRect(QRectF(0.5 + (i % 3) * 5, 2.5 + (i / 3) * 6, 5, 5));
    }
}

bool Save(const QString& folder, const char* name, int size, const Draw& draw) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it must be cleared before anything is painted.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Factors 1, 2 and 4 for sizes 16, 32 and 64; pen widths grow with the shapes.
    painter.scale(size / 16.0, size / 16.0);
    draw(painter);
    // Painting must be finished before the image is saved.
    painter.end();
    const QString path = QStringLiteral("%1/%2-%3.png").arg(folder, QLatin1String(name)).arg(size);
    if (!image.save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    // Qt removes the options it knows, such as -platform, from argc and argv, so the argument
    // count is checked after this.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: kromvi_draw_icons <icons folder>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const std::vector<std::pair<const char*, Draw>> pictures = {
        {"new", DrawNew},           {"open", DrawOpen}, {"text-viewer", DrawTextViewer},
        {"save", DrawSave},         {"copy", DrawCopy}, {"paste", DrawPaste},
        {"find", DrawFind},         {"help", DrawHelp}, {"properties", DrawProperties},
        {"kromvi", DrawWindowIcon},
    };
    bool ok = true;
    // Save stands left of && so that it runs even after a failure: all 20 files are tried, and one
    // failure still makes the exit code 1.
    for (const auto& [name, draw] : pictures)
        for (int size : {16, 32})
            ok = Save(folder, name, size, draw) && ok;
    // The 64-pixel window icon is extra and is written only when every other file was.
    if (ok)
        ok = Save(folder, "kromvi", 64, DrawWindowIcon);
    return ok ? 0 : 1;
}
