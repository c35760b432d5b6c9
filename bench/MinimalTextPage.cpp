// The second yardstick for the program's start-up: the least Qt Widgets page
// that draws the start page's texts (the six menu entries on their blue
// panel, the credit lines and the thanks line) in the faces the program
// draws them from, at the same pixel sizes, on the page's green. No
// pictures, no substitution table, no controls: one widget, one paint.
#include <QApplication>
#include <QFont>
#include <QPainter>
#include <QWidget>

namespace {
struct Line {
    const char* text;
    int x;
    int y; // top of the line
    int pixels;
};

constexpr Line kMenu[] = {
    {"文学常识", 25, 33, 19}, {"动画演示", 25, 65, 19},  {"思考问题", 25, 97, 19},
    {"小　　结", 25, 129, 19}, {"使用说明", 25, 161, 19}, {"退出系统", 25, 201, 19},
};
constexpr Line kCredits[] = {
    {"创　　意：Sarkelin", 289, 265, 21},   {"程序设计：Ulvenor", 289, 305, 21},
    {"开发工具：C++ 与 Qt 6", 289, 345, 21}, {"Brakmoor  2001年1月6日", 225, 393, 21},
    {"Version 1.10", 113, 441, 14},
};
constexpr Line kThanks[] = {{"衷心感谢您的使用", 113, 457, 12}, {"诚恳接受您的批评", 113, 469, 12}};

QFont face(const char* family, int pixels, bool bold)
{
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

class TextPage final : public QWidget {
public:
    TextPage()
        : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint)
    {
        setFixedSize(661, 508);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(0, 128, 0));
        painter.fillRect(QRect(17, 17, 97, 217), QColor(0, 0, 255));
        painter.setPen(Qt::white);
        const QFont menu = face("Noto Sans Mono CJK SC", 19, true);
        painter.setFont(menu);
        for (const Line& line : kMenu)
            painter.drawText(line.x, line.y + 17, QString::fromUtf8(line.text));
        painter.setPen(Qt::black);
        for (const Line& line : kCredits) {
            painter.setFont(face("AR PL UMing CN", line.pixels, false));
            painter.drawText(line.x, line.y + line.pixels * 88 / 100, QString::fromUtf8(line.text));
        }
        painter.setPen(QColor(0, 192, 0));
        for (const Line& line : kThanks) {
            painter.setFont(face("AR PL UMing CN", line.pixels, false));
            painter.drawText(line.x, line.y + line.pixels * 88 / 100, QString::fromUtf8(line.text));
        }
    }
};
} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    TextPage page;
    page.show();
    return application.exec();
}
