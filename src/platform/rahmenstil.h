#pragma once
// Raised and sunken panel frames one logical pixel wide, drawn as whole logical pixels: the same
// at every device pixel ratio and the same when a window is rendered into a picture of another
// ratio (the chart bitmap), where the toolkit's own frames read the screen's ratio.
#include <QProxyStyle>

namespace tarvolin::plattform {

class Rahmenstil : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
};

// The frame style for the given widgets; the style lives as long as owner.
void RahmenInGanzenPixeln(QObject* owner, std::initializer_list<QWidget*> widgets);

}  // namespace tarvolin::plattform
