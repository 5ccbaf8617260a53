#include "tutorial/frmTutor.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPen>
#include <QPushButton>
#include <QScreen>
#include <QTextDocument>
#include <QTextEdit>
#include <algorithm>
#include <utility>

#include "graphics/SpriteGenerators.h"
#include "graphics/TutorialPictures.h"
#include "services/OwnTitleBar.h"
#include "tutorial/PictureBox.h"

namespace chomper {

namespace {

using enum TutorControl;

// The designed outer size is 708 x 533; the client keeps the designed 702 width inside a thin
// frame and is as tall as the frame fraDummy needs (its bottom edge is at 521).
constexpr int kClientWidth = 702;
constexpr int kClientHeight = 529;

// The nearest installed face to the designed "MS Sans Serif".
constexpr const char* kFontFamily = "DejaVu Sans";
// The info box's face: narrower, the same line height, so that every code line and numbered
// point of a step stays on one line.
constexpr const char* kInfoFontFamily = "DejaVu Sans Condensed";
constexpr double kInfoPoints = 9.75;
constexpr double kControlPoints = 8.25;

// Left, top inside fraDummy, in element order.
constexpr std::array<std::pair<int, int>, 16> kDummyPlaces{{
    {16, 48},
    {56, 48},
    {96, 48},
    {136, 48},  // closing mouths East to North
    {16, 88},
    {56, 88},
    {96, 88},
    {136, 88},  // their masks
    {360, 88},
    {320, 88},
    {280, 88},
    {240, 88},  // opening-mouth masks North to East
    {360, 48},
    {320, 48},
    {280, 48},
    {240, 48},  // opening mouths North to East
}};

constexpr std::array kHideOrder{pNormal, pMask, pChomp0, pChomp1, pFang, pGhosts0, fraDummy, pBackgrnd, pMap};

QFont SansFont(double points, const char* family = kFontFamily)
{
    QFont font(family);
    font.setPointSizeF(points);
    return font;
}

QColor QColorFromColorref(COLORREF lColor)
{
    return QColor(static_cast<int>(lColor & 0xFF),
                  static_cast<int>((lColor >> 8) & 0xFF),
                  static_cast<int>((lColor >> 16) & 0xFF));
}

// Labels behind code lines line up in one column, a little behind the longest code line.
qreal LabelColumn(const QFontMetricsF& metrics)
{
    qreal widest = 0;
    for (const TutorStep& step : TutorSteps()) {
        for (const QString& line : QString::fromStdString(StepText(step)).split("\r\n")) {
            if (const qsizetype tab = line.indexOf('\t'); tab >= 0)
                widest = std::max(widest, metrics.horizontalAdvance(line.left(tab)));
        }
    }
    return widest + 2 * metrics.horizontalAdvance(QLatin1Char(' '));
}

// A caption 81 x 17 at its place, wider where the face needs more room than the designed one.
void AddLabel(QWidget* parent, const QString& name, const QString& caption, int left, int top)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    label->setGeometry(left, top, std::max(81, label->sizeHint().width()), 17);
}

// A step's text in the language spoken: each line of prose is looked up by its English text, code
// stays as written, and a code line's label behind its TAB is looked up alone.
QString SpokenStepText(const TutorStep& step)
{
    const auto spoken = [](const QString& english) {
        return QCoreApplication::translate("chomper::TutorSteps", english.toUtf8().constData());
    };
    QStringList lines = QString::fromStdString(StepText(step)).split("\r\n");
    for (QString& line : lines) {
        const qsizetype tab = line.indexOf('\t');
        line = tab < 0 ? spoken(line) : line.left(tab + 1) + spoken(line.mid(tab + 1));
    }
    return lines.join("\r\n");
}

int16_t GhostIndex(TutorControl ghost) { return ghost == pGhosts0 ? 0 : 1; }

}  // namespace

frmTutor::frmTutor(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                          | Qt::MSWindowsFixedSizeDialogHint)
{
    setWindowTitle("Form1");
    // Where the program draws the title bar itself, the window's controls go below it.
    AddOwnTitleBar(*this);
    setFixedSize(QSize(kClientWidth, kClientHeight).grownBy(OwnTitleBarMargins(*this)));
    QWidget* area = &ClientAreaOf(*this);
    setFont(SansFont(kControlPoints));
    QPalette buttonFace = palette();
    buttonFace.setColor(QPalette::Window, buttonFace.color(QPalette::Button));
    setPalette(buttonFace);
    setAutoFillBackground(true);
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    if (screen)
        move(screen->availableGeometry().center() - rect().center());

    txtInfo = new QTextEdit(area);
    txtInfo->setObjectName("txtInfo");
    txtInfo->setGeometry(40, 16, 561, 137);
    txtInfo->setReadOnly(true);
    txtInfo->setAcceptRichText(false);
    txtInfo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtInfo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtInfo->setFont(SansFont(kInfoPoints, kInfoFontFamily));
    // A narrow margin leaves room for eight lines of text.
    txtInfo->document()->setDocumentMargin(2);
    txtInfo->setTabStopDistance(LabelColumn(QFontMetricsF(txtInfo->font())));

    pbNext = new QPushButton(tr("&Next"), area);
    pbNext->setObjectName("pbNext");
    pbNext->setGeometry(624, 56, 65, 25);
    pbNext->setDefault(true);
    connect(pbNext, &QPushButton::clicked, this, &frmTutor::pbNext_Click);

    TutorialPictures pictures = TutorialPictures::Load();
    pNormal = new PictureBox(area, "pNormal", std::move(pictures.pNormal), 40, 224);
    pMask = new PictureBox(area, "pMask", std::move(pictures.pMask), 80, 224);
    pBackgrnd = new PictureBox(area, "pBackgrnd", std::move(pictures.pBackgrnd), 288, 208);
    pMap = new PictureBox(area, "pMap", std::move(pictures.pMap), 504, 208);
    pFang = new PictureBox(area, "pFang", std::move(pictures.pFang), 592, 432);
    pChomp[0] = new PictureBox(area, "pChomp(0)", std::move(pictures.pChomp[0]), 40, 280);
    pChomp[1] = new PictureBox(area, "pChomp(1)", std::move(pictures.pChomp[1]), 208, 280);
    pGhosts.push_back(new PictureBox(area, "pGhosts(0)", std::move(pictures.pGhosts.at(0)), 496, 240));

    fraDummy = new QGroupBox(tr("Dummy Images"), area);
    fraDummy->setObjectName("fraDummy");
    fraDummy->setGeometry(96, 384, 401, 137);
    AddLabel(fraDummy, "Label1", tr("Closing Mouths"), 56, 24);
    AddLabel(fraDummy, "Label2", tr("Opening Mouths"), 280, 24);
    for (size_t i = 0; i < picDummy.size(); ++i) {
        picDummy[i] = new PictureBox(fraDummy,
                                     QString("picDummy(%1)").arg(i),
                                     std::move(pictures.picDummy[i]),
                                     kDummyPlaces[i].first,
                                     kDummyPlaces[i].second);
    }

    for (TutorControl control : kHideOrder)
        Control(control)->hide();

    Form_Load();
}

QWidget* frmTutor::Control(TutorControl control) const
{
    // The members of the same names hide the enumerators here.
    switch (control) {
    case TutorControl::pNormal: return pNormal;
    case TutorControl::pMask: return pMask;
    case TutorControl::pFang: return pFang;
    case TutorControl::pBackgrnd: return pBackgrnd;
    case TutorControl::pMap: return pMap;
    case TutorControl::pChomp0: return pChomp[0];
    case TutorControl::pChomp1: return pChomp[1];
    case TutorControl::pGhosts0: return pGhosts[0];
    case TutorControl::pGhosts1: return pGhosts.size() > 1 ? pGhosts[1] : nullptr;
    case TutorControl::fraDummy: return fraDummy;
    }
    return nullptr;
}

PictureBox* frmTutor::Picture(TutorControl control) const
{
    return qobject_cast<PictureBox*>(Control(control));
}

void frmTutor::Form_Load()
{
    iDrawWidth = 2;
    lForeColor = kMagenta;
    QPalette infoColours = txtInfo->palette();
    infoColours.setColor(QPalette::Base, palette().color(QPalette::Window));
    txtInfo->setPalette(infoColours);
    pbNext_Click();
}

void frmTutor::pbNext_Click()
{
    ClearImage();
    for (TutorControl control : kHideOrder)
        Control(control)->hide();
    HideQuietly(Control(pGhosts1));
    ++iStep;
    const TutorStep* step = FindTutorStep(iStep);
    if (!step) {
        done(QDialog::Accepted);
        return;
    }
    iShownStep = iStep;
    RunStep(*step);
    ShowInfo(SpokenStepText(*step));
}

void frmTutor::RunStep(const TutorStep& step)
{
    for (const GeneratorCall& call : step.runs)
        RunGenerator(call);
    for (TutorControl control : step.shows)
        ShowWithPointer(Control(control));
    for (const TutorDrawing& drawing : step.draws)
        std::visit([this](const auto& d) { Draw(d); }, drawing);
    if (step.bSkipsNext)
        ++iStep;
}

void frmTutor::RunGenerator(const GeneratorCall& call)
{
    if (call.generator == TutorGenerator::CreateNewGhost) {
        COLORREF lColor = call.lColor;
        int16_t iIndex = GhostIndex(call.target);
        CreateNewGhost(lColor, iIndex);
        return;
    }
    PictureBox* box = Picture(call.target);
    if (call.generator == TutorGenerator::CreateChomperFrames)
        CreateChomperFrames(box->Image(), GeneratorFlavour::Tutorial);
    else
        CreateMasks(box->Image());
    box->Refresh();
}

void frmTutor::CreateNewGhost(COLORREF& lColor, int16_t& iIndex)
{
    const PictureBox* previous = pGhosts.at(static_cast<size_t>(iIndex - 1));
    auto* ghost = new PictureBox(&ClientAreaOf(*this),
                                 QString("pGhosts(%1)").arg(iIndex),
                                 chomper::CreateNewGhost(previous->Image(), lColor),
                                 previous->x(),
                                 previous->y() + 3 * previous->ScaleHeight());
    pGhosts.push_back(ghost);
    ghost->show();
    ++iIndex;
}

int32_t frmTutor::ExtentWidth(const Extent& extent) const
{
    return extent.lWidth + (extent.sizeOf ? Picture(*extent.sizeOf)->ScaleWidth() : 0);
}

int32_t frmTutor::ExtentHeight(const Extent& extent) const
{
    return extent.lHeight + (extent.sizeOf ? Picture(*extent.sizeOf)->ScaleHeight() : 0);
}

void frmTutor::Draw(const RasterCopy& copy)
{
    PictureBox* dest = Picture(copy.dest);
    const PictureBox* src = Picture(copy.src);
    if (copy.srcSize) {
        StretchBlt(dest->Image(),
                   copy.x,
                   copy.y,
                   ExtentWidth(copy.size),
                   ExtentHeight(copy.size),
                   src->Image(),
                   copy.srcX,
                   copy.srcY,
                   ExtentWidth(*copy.srcSize),
                   ExtentHeight(*copy.srcSize),
                   copy.rop);
    } else {
        BitBlt(dest->Image(),
               copy.x,
               copy.y,
               ExtentWidth(copy.size),
               ExtentHeight(copy.size),
               src->Image(),
               copy.srcX,
               copy.srcY,
               copy.rop);
    }
    dest->Refresh();
}

void frmTutor::Draw(const BoxOutline& box)
{
    PictureBox* target = Picture(box.target);
    target->SetPenWidth(box.iPenWidth);
    target->DrawBox(box.x1, box.y1, ExtentWidth(box.corner), ExtentHeight(box.corner), box.lColor);
}

void frmTutor::ShowInfo(const QString& sText)
{
    sInfo = sText;
    QString shown = sText;
    shown.replace("\r\n", "\n");
    txtInfo->setPlainText(shown);
}

void frmTutor::ShowWithPointer(QWidget* ctlTarget)
{
    const auto* picture = qobject_cast<const PictureBox*>(ctlTarget);
    const double w = picture ? picture->ScaleWidth() : ctlTarget->width();
    const double x1 = txtInfo->width() / 2.0;
    const double y1 = txtInfo->y() + txtInfo->height() + 10;
    const double x2 = ctlTarget->x() + w / 2.0;
    const double y2 = ctlTarget->y() - 10;
    pointerLines.emplace_back(x1, y1, x2, y2);
    update();
    ctlTarget->show();
}

void frmTutor::HideQuietly(QWidget* ctlTarget)
{
    if (ctlTarget)
        ctlTarget->hide();
}

void frmTutor::ClearImage()
{
    pointerLines.clear();
    update();
}

void frmTutor::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The lines join controls of the client area, which lets the window's own picture through.
    painter.translate(ClientAreaOf(*this).pos());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColorFromColorref(lForeColor), iDrawWidth));
    painter.drawLines(pointerLines.data(), static_cast<int>(pointerLines.size()));
}

}  // namespace chomper
