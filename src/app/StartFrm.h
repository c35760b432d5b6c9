#pragma once

#include "app/MenuActions.h"
#include "common/SharedPictures.h"
#include "platform/Form.h"
#include "platform/Int16.h"

#include <QPointer>
#include <array>

namespace qelmora::platform {
class Image;
class Label;
class Shape;
} // namespace qelmora::platform

namespace qelmora::app {

// The start page: the six-entry menu, the title banner, the lotus, the
// credit lines, and, hidden, the pictures the other pages borrow. It lives
// for the whole run.
class StartFrm {
public:
    static constexpr int kMenuEntries = 6;

    explicit StartFrm(MenuActions& actions);
    ~StartFrm();
    StartFrm(const StartFrm&) = delete;
    StartFrm& operator=(const StartFrm&) = delete;

    // Centres the page and sets its background.
    void Load();
    void show();

    void Form_MouseMove();
    void Image1_MouseMove();
    void Lblmeun_MouseMove(platform::Int16 index);
    void Lblmeun_Click(platform::Int16 index);

    void HighlightMenuEntry(platform::Int16 index);
    void ResetMenuHighlight();

    platform::Form& form() const { return *form_; }
    platform::Label& Lblmeun(int index) const { return *lblMeun_.at(index); }
    platform::Label& Label1(int index) const { return *label1_.at(index); }
    platform::Label& Label2() const { return *label2_; }
    platform::Image& Image1() const { return *image1_; }
    platform::Image& Image2() const { return *image2_; }
    platform::Shape& Shape1() const { return *shape1_; }
    const common::SharedPictures& sharedPictures() const { return shared_; }

    // The text of the message for a missing readme.txt.
    static QString missingReadmeMessage();

private:
    void createControls();

    MenuActions& actions_;
    common::SharedPictures shared_;
    QPointer<platform::Form> form_;
    platform::Shape* shape1_ = nullptr;
    std::array<platform::Label*, kMenuEntries> lblMeun_{};
    std::array<platform::Label*, 5> label1_{};
    platform::Label* label2_ = nullptr;
    platform::Image* image1_ = nullptr;
    platform::Image* image2_ = nullptr;
};

} // namespace qelmora::app
