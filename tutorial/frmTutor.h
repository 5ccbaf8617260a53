#pragma once
// The sprite animation tutorial window: one step per click of Next, each with its text, the
// generators it runs on the window's own pictures, pointer lines to the pictures it shows and its
// raster copies onto the canvas pMap. Closes itself on the click after the last step.

#include <QDialog>
#include <QLineF>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "graphics/Surface.h"
#include "tutorial/TutorSteps.h"

class QGroupBox;
class QPushButton;
class QTextEdit;

namespace chomper {

class PictureBox;

class frmTutor : public QDialog {
    Q_OBJECT
public:
    explicit frmTutor(QWidget* parent = nullptr);

    // The number of the step on show; iStep has already passed a skipped number.
    int16_t Step() const { return iShownStep; }
    int16_t StepCounter() const { return iStep; }
    // The step text as built, CR LF and TABs included.
    const QString& InfoText() const { return sInfo; }
    // The window's persistent image: the pointer lines drawn since it was last cleared.
    const std::vector<QLineF>& PointerLines() const { return pointerLines; }
    // Null for a picture that has not been created yet (pGhosts(1) before step 33).
    QWidget* Control(TutorControl control) const;
    PictureBox* Picture(TutorControl control) const;
    QTextEdit* InfoBox() const { return txtInfo; }
    QPushButton* NextButton() const { return pbNext; }

    void ShowInfo(const QString& sText);
    void ShowWithPointer(QWidget* ctlTarget);
    // Hides the control; a control that does not exist is passed over without a word.
    void HideQuietly(QWidget* ctlTarget);
    // Makes pGhosts(iIndex) from pGhosts(iIndex - 1) in lColor, below it and shown; iIndex then
    // names the next element.
    void CreateNewGhost(COLORREF& lColor, int16_t& iIndex);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Form_Load();
    void pbNext_Click();
    void RunStep(const TutorStep& step);
    void RunGenerator(const GeneratorCall& call);
    void Draw(const RasterCopy& copy);
    void Draw(const BoxOutline& box);
    int32_t ExtentWidth(const Extent& extent) const;
    int32_t ExtentHeight(const Extent& extent) const;
    void ClearImage();

    QTextEdit* txtInfo = nullptr;
    QPushButton* pbNext = nullptr;
    PictureBox* pNormal = nullptr;
    PictureBox* pMask = nullptr;
    PictureBox* pFang = nullptr;
    PictureBox* pBackgrnd = nullptr;
    PictureBox* pMap = nullptr;
    std::array<PictureBox*, 2> pChomp{};
    std::vector<PictureBox*> pGhosts;
    QGroupBox* fraDummy = nullptr;
    std::array<PictureBox*, 16> picDummy{};

    int16_t iStep = 0;
    int16_t iShownStep = 0;
    QString sInfo;
    int16_t iDrawWidth = 1;
    COLORREF lForeColor = kBlack;
    std::vector<QLineF> pointerLines;
};

}  // namespace chomper
