// Draws the program's pictures at the sizes the windows show them and writes
// them into the folder given as the only argument. The build runs it and
// embeds the results as resources under the same file names.

#include <QColor>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QString>

#include <cmath>
#include <cstdio>
#include <functional>
#include <initializer_list>

namespace {

constexpr double kPi = 3.14159265358979323846;

QFont sized(int pixels, bool bold = false) {
    QFont font = QGuiApplication::font();
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// A swept-wing aeroplane seen from above, nose up, fitted into a square of
// the given size centred on the origin.
QPainterPath aeroplane(double size) {
    const double s = size / 100.0;
    QPainterPath path;
    path.moveTo(0, -50 * s);
    path.cubicTo(5 * s, -45 * s, 6 * s, -35 * s, 6 * s, -20 * s);
    path.lineTo(48 * s, 5 * s);
    path.lineTo(48 * s, 13 * s);
    path.lineTo(6 * s, 2 * s);
    path.lineTo(5 * s, 30 * s);
    path.lineTo(18 * s, 42 * s);
    path.lineTo(18 * s, 48 * s);
    path.lineTo(0, 42 * s);
    path.lineTo(-18 * s, 48 * s);
    path.lineTo(-18 * s, 42 * s);
    path.lineTo(-5 * s, 30 * s);
    path.lineTo(-6 * s, 2 * s);
    path.lineTo(-48 * s, 13 * s);
    path.lineTo(-48 * s, 5 * s);
    path.lineTo(-6 * s, -20 * s);
    path.cubicTo(-6 * s, -35 * s, -5 * s, -45 * s, 0, -50 * s);
    path.closeSubpath();
    return path;
}

// A soft white trail from start to end, widening and fading behind the
// aircraft.
void contrail(QPainter& p, QPointF start, QPointF end, double width, int alpha) {
    QLinearGradient fade(start, end);
    fade.setColorAt(0, QColor(255, 255, 255, alpha / 4));
    fade.setColorAt(1, QColor(255, 255, 255, alpha));
    QPen pen(QBrush(fade), width, Qt::SolidLine, Qt::RoundCap);
    p.setPen(pen);
    QPainterPath path(start);
    const QPointF mid = (start + end) / 2 + QPointF(0, -(end - start).manhattanLength() * 0.06);
    path.quadTo(mid, end);
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

// Fills the area with colours that change from top to bottom.
void skyGradient(QPainter& p, const QRect& area, std::initializer_list<QGradientStop> stops) {
    QLinearGradient sky(area.topLeft(), area.bottomLeft());
    for (const QGradientStop& stop : stops) sky.setColorAt(stop.first, stop.second);
    p.fillRect(area, sky);
}

void stars(QPainter& p, const QRect& area, int count, unsigned seed) {
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        seed = seed * 1103515245u + 12345u;
        const int x = static_cast<int>((seed >> 8) % static_cast<unsigned>(area.width()));
        seed = seed * 1103515245u + 12345u;
        const int y = static_cast<int>((seed >> 8) % static_cast<unsigned>(area.height()));
        p.setBrush(QColor(255, 255, 240, 90 + static_cast<int>(seed % 140)));
        p.drawEllipse(QPointF(area.left() + x, area.top() + y), 0.7, 0.7);
    }
}

void plane(QPainter& p, QPointF at, double size, double headingDegrees, const QColor& colour) {
    p.save();
    p.translate(at);
    p.rotate(headingDegrees);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(aeroplane(size));
    p.restore();
}

// The radar backdrop: a black scope with a faint green glow, grid, range
// rings and compass ticks. Texts and symbols of every colour are drawn over
// it, the pure blue of the navaids (relative luminance 0.072) as well as the
// white and orange of the flights: no single tone gives both a contrast of
// 3:1, and the dark side serves all the others, so every pixel stays near
// black. Each tone below keeps the relative luminance under 0.005, which
// leaves the blue at least 2.2:1 (2.44:1 is its best on pure black).
void drawAirspace(QPainter& p, const QSize& size) {
    const QRectF area(QPointF(0, 0), size);
    QRadialGradient glow(area.center(), size.width() * 0.72);
    glow.setColorAt(0, QColor(0x00, 0x0B, 0x08));
    glow.setColorAt(1, QColor(0x00, 0x00, 0x00));
    p.fillRect(area, glow);

    p.setPen(QPen(QColor(0x00, 0x0D, 0x0A), 1));
    for (int v = 50; v < size.width(); v += 50) p.drawLine(v, 0, v, size.height());
    for (int v = 50; v < size.height(); v += 50) p.drawLine(0, v, size.width(), v);

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x00, 0x11, 0x0D), 1));
    for (int r = 60; r <= 360; r += 60) p.drawEllipse(area.center(), r, r);
    for (int deg = 0; deg < 360; deg += 30) {
        const double a = deg * kPi / 180;
        p.drawLine(area.center(), area.center() + QPointF(std::sin(a) * 360, -std::cos(a) * 360));
    }
    p.setPen(QPen(QColor(0x00, 0x13, 0x0E), 1));
    for (int deg = 0; deg < 360; deg += 10) {
        const double a = deg * kPi / 180;
        const double inner = deg % 90 == 0 ? 228 : 236;
        p.drawLine(area.center() + QPointF(std::sin(a) * inner, -std::cos(a) * inner),
                   area.center() + QPointF(std::sin(a) * 242, -std::cos(a) * 242));
    }
}

// A pale bank of haze lit by the setting sun, solid over the core and
// fading out over a few pixels around it.
void hazeBank(QPainter& p, const QRectF& core, int feather) {
    p.setPen(Qt::NoPen);
    for (int k = feather; k >= 0; --k) {
        const int alpha = 255 - 255 * k / (feather + 1);
        p.setBrush(QColor(0xEC, 0xE6, 0xEE, alpha));
        p.drawRoundedRect(core.adjusted(-k, -k, k, k), 6 + k, 6 + k);
    }
}

// The intro backdrop: a dusk sky with two contrails and a small aeroplane;
// dark at the top for the white title, a bank of pale haze under it for the
// dark grey version line, light at the bottom for the grey copyright line.
void drawIntro(QPainter& p, const QSize& size) {
    const QRect area(QPoint(0, 0), size);
    skyGradient(p, area,
                {{0, QColor(0x0B, 0x1D, 0x3A)},
                 {0.55, QColor(0x3B, 0x4E, 0x7A)},
                 {0.85, QColor(0xC9, 0x8E, 0x7A)},
                 {1, QColor(0xF4, 0xD7, 0xB0)}});
    stars(p, QRect(0, 0, size.width(), size.height() / 2), 40, 7u);
    // The version line stands at 168, 58, 157 x 14.
    hazeBank(p, QRectF(166, 57, 176, 16), 3);
    contrail(p, QPointF(-10, 150), QPointF(150, 60), 4, 200);
    contrail(p, QPointF(40, 175), QPointF(330, 105), 3, 150);
    plane(p, QPointF(152, 58), 18, 62, QColor(245, 245, 250));
    plane(p, QPointF(331, 104), 12, 74, QColor(235, 235, 245));
}

// A small aeroplane picture for the about window.
void drawSmallPlane(QPainter& p, const QSize& size) {
    skyGradient(p, QRect(QPoint(0, 0), size), {{0, QColor(0x6F, 0xA8, 0xDC)}, {1, QColor(0xD6, 0xE9, 0xF8)}});
    plane(p, QPointF(size.width() / 2.0, size.height() / 2.0), size.width() * 0.8, 45, QColor(0x1E, 0x2B, 0x3A));
}

// The file icon: a radar scope with an aeroplane and the letters "Cvn".
void drawIcon(QPainter& p, const QSize& size) {
    const QRectF area(QPointF(0, 0), size);
    p.fillRect(area, QColor(0xF2, 0xF4, 0xF6));
    const QRectF scope = area.adjusted(8, 8, -8, -8);
    QRadialGradient glow(scope.center(), scope.width() / 2);
    glow.setColorAt(0, QColor(0x3C, 0x5A, 0x6E));
    glow.setColorAt(1, QColor(0x16, 0x26, 0x31));
    p.setPen(QPen(QColor(0x0F, 0x7F, 0xFE), 3));
    p.setBrush(glow);
    p.drawEllipse(scope);
    p.setPen(QPen(QColor(150, 230, 190, 90), 1));
    p.setBrush(Qt::NoBrush);
    for (double r = scope.width() / 6; r < scope.width() / 2; r += scope.width() / 6) {
        p.drawEllipse(scope.center(), r, r);
    }
    plane(p, scope.center() + QPointF(0, -scope.height() * 0.12), scope.width() * 0.38, 30, QColor(0xE0, 0xF0, 0xE8));
    p.setPen(QColor(255, 255, 255));
    p.setFont(sized(static_cast<int>(size.height() * 0.22), true));
    p.drawText(QRectF(scope.left(), scope.center().y() + scope.height() * 0.08, scope.width(), scope.height() * 0.3),
               Qt::AlignCenter, QStringLiteral("Cvn"));
}

void drawMoonContrails(QPainter& p, const QSize& size) {
    const QRect area(QPoint(0, 0), size);
    skyGradient(p, area, {{0, QColor(0x05, 0x0B, 0x1E)}, {1, QColor(0x1C, 0x2C, 0x4E)}});
    stars(p, area, 70, 11u);
    QRadialGradient halo(QPointF(210, 55), 45);
    halo.setColorAt(0, QColor(255, 250, 220, 120));
    halo.setColorAt(1, QColor(255, 250, 220, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawEllipse(QPointF(210, 55), 45, 45);
    p.setBrush(QColor(0xF5, 0xF1, 0xDC));
    p.drawEllipse(QPointF(210, 55), 20, 20);
    contrail(p, QPointF(-10, 160), QPointF(150, 95), 3, 170);
    contrail(p, QPointF(290, 150), QPointF(120, 120), 2.5, 130);
    plane(p, QPointF(151, 94), 12, 66, QColor(230, 230, 240));
    plane(p, QPointF(119, 120), 10, -79, QColor(220, 220, 235));
}

void drawEveningContrails(QPainter& p, const QSize& size) {
    const QRect area(QPoint(0, 0), size);
    skyGradient(p, area,
                {{0, QColor(0x24, 0x3B, 0x6B)},
                 {0.5, QColor(0xB5, 0x6A, 0x74)},
                 {0.8, QColor(0xF0, 0x9A, 0x5A)},
                 {1, QColor(0xFF, 0xD0, 0x80)}});
    contrail(p, QPointF(-10, 40), QPointF(260, 150), 4, 220);
    contrail(p, QPointF(20, 170), QPointF(230, 30), 3, 190);
    plane(p, QPointF(259, 149), 13, 112, QColor(40, 30, 45));
    plane(p, QPointF(229, 31), 11, 56, QColor(40, 30, 45));
}

void drawDayContrails(QPainter& p, const QSize& size) {
    const QRect area(QPoint(0, 0), size);
    skyGradient(p, area, {{0, QColor(0x2F, 0x6F, 0xC0)}, {1, QColor(0xA9, 0xD2, 0xF2)}});
    contrail(p, QPointF(-10, 120), QPointF(200, 40), 5, 235);
    contrail(p, QPointF(-10, 140), QPointF(205, 52), 5, 235);
    contrail(p, QPointF(290, 170), QPointF(90, 150), 4, 200);
    plane(p, QPointF(203, 45), 16, 68, QColor(250, 250, 252));
    plane(p, QPointF(89, 150), 12, -84, QColor(250, 250, 252));
}

// The logo: the program's name beside a small scope.
void drawLogo(QPainter& p, const QSize& size) {
    const QRectF area(QPointF(0, 0), size);
    p.fillRect(area, QColor(0xB0, 0xB0, 0xB0));
    const QPointF centre(size.height() / 2.0 + 2, size.height() / 2.0);
    const double radius = size.height() / 2.0 - 5;
    p.setPen(QPen(QColor(0x0F, 0x7F, 0xFE), 2));
    p.setBrush(QColor(0x22, 0x33, 0x3F));
    p.drawEllipse(centre, radius, radius);
    plane(p, centre, radius * 1.1, 45, QColor(0xE0, 0xF0, 0xE8));
    p.setPen(QColor(0x1B, 0x2A, 0x38));
    p.setFont(sized(18, true));
    p.drawText(QRectF(size.height() + 2, 0, size.width() - size.height() - 4, size.height()),
               Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Corvane"));
}

struct Picture {
    const char* fileName;
    int width;
    int height;
    std::function<void(QPainter&, const QSize&)> draw;
};

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s output-folder\n", argv[0]);
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);

    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.exists() && !QDir().mkpath(folder.path())) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }

    const Picture pictures[] = {
        {"airspace.jpg", 500, 500, drawAirspace},
        {"cv.jpg", 338, 200, drawIntro},
        {"nrtplane.jpg", 48, 48, drawSmallPlane},
        {"Cvn.jpg", 128, 128, drawIcon},
        {"KondensMoon.jpg", 280, 185, drawMoonContrails},
        {"kondensstreifenEve.jpg", 280, 185, drawEveningContrails},
        {"kondensationsstreifen.jpg", 280, 185, drawDayContrails},
        {"logo.jpg", 150, 58, drawLogo},
    };
    for (const Picture& picture : pictures) {
        QImage image(picture.width, picture.height, QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        picture.draw(painter, image.size());
        painter.end();
        const QString path = folder.filePath(QString::fromLatin1(picture.fileName));
        if (!image.save(path, "JPG", 92)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
