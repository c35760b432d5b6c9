/*
 * Builds the start page's controls from design tables and turns mouse events into menu
 * highlighting and page requests. The highlight has no variable of its own: an entry's text
 * colour, white or red, is the state that the move handlers read and change. Clicks go out through
 * MenuActions, which also hears when the page has unloaded.
 */
#include "app/StartFrm.h"

#include "common/DataFileNames.h"
#include "common/PageFrame.h"
#include "platform/DataFiles.h"
#include "platform/Form.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/MessageBox.h"
#include "platform/Shape.h"

#include <QIcon>

namespace qelmora::app {

using platform::ColorValue;

namespace {
constexpr ColorValue kMenuBlue = ColorValue::rgb(0, 0, 255);
// White and red also serve as the highlight's state, compared in HighlightMenuEntry and
// ResetMenuHighlight, so the two must stay different.
constexpr ColorValue kMenuWhite = ColorValue::rgb(255, 255, 255);
constexpr ColorValue kMenuRed = ColorValue::rgb(255, 0, 0);
constexpr ColorValue kPageGreen = ColorValue::rgb(0, 128, 0);

struct MenuEntryDesign {
    const char* caption;
    int topTwips;
};
// A row's position is the index handed to Lblmeun_Click, whose cases must be changed along with
// this order.
constexpr std::array<MenuEntryDesign, StartFrm::kMenuEntries> kMenuDesign{{
    {"文学常识", 480},
    {"动画演示", 960},
    {"思考问题", 1440},
    {"小　　结", 1920},
    {"使用说明", 2400},
    {"退出系统", 3000},
}};

struct CreditDesign {
    const char* caption;
    int leftTwips;
    int topTwips;
    double points;
};
// Indexed as the design indexes them; from top to bottom they read 0, 1, 3, 2, 4.
constexpr std::array<CreditDesign, 5> kCreditDesign{{
    {"创　　意：Sarkelin", 4320, 3960, 15.75},
    {"程序设计：Ulvenor", 4320, 4560, 15.75},
    {"Brakmoor  2001年1月6日", 3360, 5880, 15.75},
    {"开发工具：C++ 与 Qt 6", 4320, 5160, 15.75},
    {"Version " QELMORA_VERSION, 1680, 6600, 10.5},
}};
} // namespace

// Only a reference to actions is kept, so its owner must outlive the page. Lesson passes itself
// while still under construction, which works because this body merely stores and connects.
StartFrm::StartFrm(const platform::PageContext& context, MenuActions& actions)
    : Page(context, platform::Form::Taskbar::Hidden)
    , actions_(actions)
{
    // The start page is never unloaded while the program runs: a close
    // request that unloads it ends the program, as the quit entry does.
    connect(this, &Page::unloaded, this, [this] { actions_.endProgram(); });
}

// Makes the controls as children of the form's surface and keeps plain pointers to them. Load and
// the handlers rely on these having been set.
void StartFrm::createControls(platform::Form& form)
{
    form.setWindowIcon(QIcon(QStringLiteral(":/start/icon.ico")));
    QWidget* inside = form.surface();

    shape1_ = new platform::Shape(inside, kMenuBlue, ColorValue::rgb(0, 0, 0), 2);
    // The frame surrounds the menu column: it spans 240 to 1695 twips across, while the labels
    // span 360 to 1575, which leaves 120 on either side. The last entry ends at 3000 + 285 = 3285,
    // above the frame's lower edge at 3495.
    shape1_->setPlaceTwips(240, 240, 1455, 3255);

    for (int i = 0; i < kMenuEntries; ++i) {
        auto* label = new platform::Label(inside);
        label->setPlaceTwips(360, kMenuDesign[i].topTwips, 1215, 285);
        label->setDesignFont({QStringLiteral("黑体"), 14.25, true});
        label->setBackStyle(platform::BackStyle::Opaque);
        label->setBackColor(kMenuBlue);
        label->setForeColor(kMenuWhite);
        label->setCaption(QString::fromUtf8(kMenuDesign[i].caption));
        // The label is also the connection's context object, so the connection goes when the label
        // is destroyed. The index is captured by value, as the loop variable is gone by the time
        // the mouse moves.
        QObject::connect(label, &platform::Label::mouseMoved, label,
                         [this, i] { Lblmeun_MouseMove(static_cast<platform::Int16>(i)); });
        QObject::connect(label, &platform::Label::clicked, label,
                         [this, i] { Lblmeun_Click(static_cast<platform::Int16>(i)); });
        lblMeun_[i] = label;
    }

    image1_ = new platform::Image(inside);
    image1_->setPlaceTwips(1680, 960, 8220, 1890);
    image1_->setPicture(platform::Picture::load(QStringLiteral(":/start/banner.bmp")));
    QObject::connect(image1_, &platform::Image::mouseMoved, image1_, [this] { Image1_MouseMove(); });

    image2_ = new platform::Image(inside);
    image2_->setPlaceTwips(240, 6360, 1140, 915);
    image2_->setPicture(platform::Picture::load(QStringLiteral(":/start/lotus.bmp")));

    for (int i = 0; i < 5; ++i) {
        const CreditDesign& design = kCreditDesign[i];
        auto* label = new platform::Label(inside);
        // Only the position counts here; the zero size is left for setAutoSize to replace
        // according to the caption and font.
        label->setPlaceTwips(design.leftTwips, design.topTwips, 0, 0);
        label->setDesignFont({QStringLiteral("宋体"), design.points});
        label->setBackStyle(platform::BackStyle::Opaque);
        label->setBackColor(kPageGreen);
        label->setForeColor(ColorValue::system(platform::SystemColor::ButtonText));
        label->setAutoSize(true);
        label->setCaption(QString::fromUtf8(design.caption));
        label1_[i] = label;
    }

    label2_ = new platform::Label(inside);
    label2_->setPlaceTwips(1680, 6840, 1455, 495);
    label2_->setDesignFont({platform::kDefaultFace, 9.0});
    label2_->setBackStyle(platform::BackStyle::Opaque);
    label2_->setBackColor(kPageGreen);
    label2_->setForeColor(ColorValue::rgb(0, 192, 0));
    label2_->setCaption(QStringLiteral("衷心感谢您的使用诚恳接受您的批评"));

    // Moves over the bare form or the banner clear the highlight; the menu labels have their own
    // handler, which moves it.
    QObject::connect(&form, &platform::Form::mouseMoved, &form, [this] { Form_MouseMove(); });
}

void StartFrm::Load()
{
    common::CenterOnScreen(form(), context().screen);
    common::LoadBackground(form(), context().dataFiles);
}

void StartFrm::Form_MouseMove()
{
    ResetMenuHighlight();
}

void StartFrm::Image1_MouseMove()
{
    ResetMenuHighlight();
}

void StartFrm::Lblmeun_MouseMove(platform::Int16 index)
{
    HighlightMenuEntry(index);
}

// Moves the highlight to one entry. Going from entry 1 to entry 3, entry 3 is white and turns red,
// then the loop finds entry 1 red and turns it white. Further moves over entry 3 change nothing.
// An index outside 0 to 5 is ignored.
void StartFrm::HighlightMenuEntry(platform::Int16 index)
{
    if (index < 0 || index >= kMenuEntries)
        return;
    platform::Label& entry = *lblMeun_[index];
    // Mouse moves arrive in quick succession; testing for white limits the pointer and colour
    // change to the move that enters the entry.
    if (entry.foreColor() == kMenuWhite) {
        entry.setMousePointerPicture(shared_.ImgMouse());
        entry.setForeColor(kMenuRed);
    }
    for (int j = 0; j < kMenuEntries; ++j) {
        if (lblMeun_[j]->foreColor() == kMenuRed && j != index)
            lblMeun_[j]->setForeColor(kMenuWhite);
    }
}

// Can stop at the first red entry, because HighlightMenuEntry leaves no more than one red. With
// none red it does nothing.
void StartFrm::ResetMenuHighlight()
{
    for (platform::Label* entry : lblMeun_) {
        if (entry->foreColor() == kMenuRed) {
            entry->setForeColor(kMenuWhite);
            break;
        }
    }
}

QString StartFrm::missingReadmeMessage() const
{
    return QStringLiteral("指定的文件") + context().dataFiles.filePath(common::kReadmeFile)
         + QStringLiteral("没找到！请确定是否被删除。");
}

// The sound is started first, because showPage returns only after the opened page has unloaded.
// For the quit entry, endProgram then cuts that sound off.
void StartFrm::Lblmeun_Click(platform::Int16 index)
{
    common::PlayClickSound(context());
    switch (index) {
    case 0:
        actions_.showPage(MenuPage::PoetIntroduction);
        break;
    case 1:
        actions_.showPage(MenuPage::Animation);
        break;
    case 2:
        actions_.showPage(MenuPage::Questions);
        break;
    case 3:
        actions_.showPage(MenuPage::Summary);
        break;
    case 4:
        // Checked at each click, so a readme removed or restored during the run is noticed. The
        // error message names the same path that is tested here.
        if (platform::fileExists(context().dataFiles.filePath(common::kReadmeFile)))
            actions_.showPage(MenuPage::Instructions);
        else
            context().messages.showError(missingReadmeMessage());
        break;
    case 5:
        actions_.endProgram();
        break;
    default:
        break;
    }
}

} // namespace qelmora::app
