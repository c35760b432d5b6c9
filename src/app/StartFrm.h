#pragma once

#include "app/MenuActions.h"
#include "common/SharedPictures.h"
#include "platform/Int16.h"
#include "platform/Page.h"

#include <array>

namespace qelmora::platform {
class Image;
class Label;
class Shape;
} // namespace qelmora::platform

namespace qelmora::app {

// The start page: the six-entry menu, the title banner, the lotus, the
// credit lines, and, hidden, the pictures the other pages borrow. It stays
// loaded for the whole run: its unloading ends the program.
class StartFrm final : public platform::Page {
public:
    static constexpr int kMenuEntries = 6;

    StartFrm(const platform::PageContext& context, MenuActions& actions);

    // Centres the page and sets its background.
    void Load() override;

    void Form_MouseMove();
    void Image1_MouseMove();
    void Lblmeun_MouseMove(platform::Int16 index);
    void Lblmeun_Click(platform::Int16 index);

    void HighlightMenuEntry(platform::Int16 index);
    void ResetMenuHighlight();

    // The controls, valid while the page is loaded.
    platform::Label& Lblmeun(int index) const { return *lblMeun_.at(index); }
    platform::Label& Label1(int index) const { return *label1_.at(index); }
    platform::Label& Label2() const { return *label2_; }
    platform::Image& Image1() const { return *image1_; }
    platform::Image& Image2() const { return *image2_; }
    platform::Shape& Shape1() const { return *shape1_; }
    const common::SharedPictures& sharedPictures() const { return shared_; }

    // The text of the message for a missing readme.txt.
    QString missingReadmeMessage() const;

private:
    void createControls(platform::Form& form) override;

    MenuActions& actions_;
    common::SharedPictures shared_;
    platform::Shape* shape1_ = nullptr;
    std::array<platform::Label*, kMenuEntries> lblMeun_{};
    std::array<platform::Label*, 5> label1_{};
    platform::Label* label2_ = nullptr;
    platform::Image* image1_ = nullptr;
    platform::Image* image2_ = nullptr;
};

} // namespace qelmora::app
