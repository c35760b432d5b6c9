// The data files the program reads from its own directory: the page
// background green.bmp and the instructions readme.txt.

#include "detmath.h"
#include "palette16.h"
#include "pictures.h"
#include "uniform.h"

#include <QStringConverter>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <random>

namespace picgen {
namespace {

// Smooth value noise on a coarse lattice, bicubic-free: cosine blend.
struct ValueNoise {
    int cells;
    std::vector<double> v;
    ValueNoise(int n, unsigned seed) : cells(n), v((n + 1) * (n + 1))
    {
        std::mt19937 rng(seed);
        const Uniform u(-1.0, 1.0);
        for (double &x : v)
            x = u(rng);
    }
    double at(double x, double y) const  // x, y in 0..1
    {
        const double fx = x * cells, fy = y * cells;
        const int ix = std::clamp(int(fx), 0, cells - 1), iy = std::clamp(int(fy), 0, cells - 1);
        const double tx = (1 - dm::cos((fx - ix) * 3.14159265358979)) / 2;
        const double ty = (1 - dm::cos((fy - iy) * 3.14159265358979)) / 2;
        auto g = [&](int a, int b) { return v[b * (cells + 1) + a]; };
        const double top = g(ix, iy) * (1 - tx) + g(ix + 1, iy) * tx;
        const double bot = g(ix, iy + 1) * (1 - tx) + g(ix + 1, iy + 1) * tx;
        return top * (1 - ty) + bot * ty;
    }
};

} // namespace

QImage makeGreenBackground()
{
    // A quiet silk-like ground: the page green with a faint cloudy texture
    // and fine horizontal threads. The deviation stays within a few levels
    // so that the pictures drawn on flat green sit on it without a seam.
    const int w = 659, h = 506;
    QImage img(w, h, QImage::Format_RGB32);
    const ValueNoise coarse(6, 11), fine(40, 23);
    std::mt19937 rng(5);
    const Uniform grain(-0.5, 0.5);
    std::vector<double> thread(h);
    for (double &t : thread)
        t = grain(rng);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const double u = double(x) / w, v = double(y) / h;
            double d = 1.6 * coarse.at(u, v) + 0.8 * fine.at(u, v) + 0.9 * thread[y] +
                       0.6 * grain(rng);
            const int g = std::clamp(int(std::lround(128 + d)), 124, 132);
            const int r = std::clamp(int(std::lround(d > 1.2 ? 1 : 0)), 0, 2);
            img.setPixel(x, y, qRgb(r, g, 0));
        }
    }
    return img;
}

QString readmeText()
{
    // Heading, then the body lines; every body line fits the page's body
    // width at the instructions page's 11-point body font.
    const QStringList lines = {
        QStringLiteral(u"Qelmora 课件使用说明"),
        QStringLiteral(u"本课件配合词作“常记溪亭日暮”的教学，全部用鼠标操作。"),
        QStringLiteral(u"启动后出现主菜单：鼠标移到菜单项上文字变红，单击即进入。"),
        QStringLiteral(u"“文学常识”：介绍词作者的生平和作品。"),
        QStringLiteral(u"“动画演示”：用动画再现词中的意境，词句逐行出现。"),
        QStringLiteral(u"“思考问题”：列出三个思考题，单击“看答案”显示答案。"),
        QStringLiteral(u"“小　　结”：用图表归纳全词的结构和内容。"),
        QStringLiteral(u"“使用说明”：显示本说明。"),
        QStringLiteral(u"“退出系统”：结束本课件的运行。"),
        QStringLiteral(u"动画页面左上角有四个按钮，从左到右依次是："),
        QStringLiteral(u"    播放：从头播放动画和配乐；暂停后单击它继续播放。"),
        QStringLiteral(u"    暂停：暂时停住动画；按 Esc 键也可以暂停。"),
        QStringLiteral(u"    停止：结束这一遍播放，再单击播放就从头开始。"),
        QStringLiteral(u"    返回：关闭动画页面，回到主菜单。"),
        QStringLiteral(u"动画约三十一秒，鸟群飞过画面后自动结束。"),
        QStringLiteral(u"其他页面单击下方的“返回”图标即可回到主菜单。"),
        QStringLiteral(u"green.bmp、butclick.wav、play.wav 和本文件"),
        QStringLiteral(u"须与程序放在同一文件夹中。"),
    };
    return lines.join(QLatin1Char('\n'));
}

QByteArray encodeReadme(const QString &text, QString *error)
{
    QStringEncoder encoder("GB18030");
    if (!encoder.isValid()) {
        *error = QStringLiteral("this Qt has no GB18030 encoder");
        return {};
    }
    QString crlf = text;
    crlf.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    crlf += QStringLiteral("\r\n");
    QByteArray bytes = encoder.encode(crlf);
    if (encoder.hasError()) {
        *error = QStringLiteral("text cannot be encoded in GB18030");
        return {};
    }
    return bytes;
}

} // namespace picgen
