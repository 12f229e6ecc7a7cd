#pragma once
// The page "Cestovní náhrady": travel compensation, the vehicle register and
// the code lists, and the related regulations.

#include "widgets/framepage.h"

class TravelPage : public FramePage {
    Q_OBJECT
public:
    explicit TravelPage(PageContext& context, QWidget* parent = nullptr);
    void resetInputs() override;
};
