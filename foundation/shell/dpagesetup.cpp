/*
 * Lets the user choose paper size, orientation and margins for a QPrinter and shows a live
 * miniature of the page. loadFromPrinter copies the printer's layout into the controls; their
 * signals then update the widget's fields and the preview, and applyToPrinter writes the result
 * back once the dialog is accepted. Margins are held twice, in millimetres for the boxes and the
 * printer and in points for the preview, which needs them in the unit of the paper size. A shared
 * flag, fblocked, stops the slots while code rather than the user sets the controls. The printer
 * has to be loaded before it can be applied.
 */
#include "foundation/shell/dpagesetup.h"

#include "foundation/widgets/textplatz.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPageSize>
#include <QPainter>
#include <QRadioButton>
#include <QSpacerItem>

#include <cmath>

namespace {

// 72 points per inch divided by 25.4 mm per inch, so a margin of 10 mm is about 28.35 points.
constexpr double PUNKTE_PRO_MM = 2.83464566929;

// QPageSize::PageSizeId values in the order the combo box shows them, which is not numeric order.
// Entries are found by the id stored with them and not by position, so the order can change
// without touching the lookups.
const int PAPIERGROESSEN[] = {5,  6,  7,  8,  0,  9,  10, 11, 12, 13, 14, 15, 17, 18, 19,
                              1,  20, 21, 22, 23, 16, 24, 26, 4,  27, 28, 3,  2,  29, 25};

QDoubleSpinBox* randfeld(QWidget* eltern, const char* name)
{
    auto* box = new QDoubleSpinBox(eltern);
    box->setObjectName(QLatin1String(name));
    box->setAlignment(Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter);
    // The Qt default maximum of 99.99 would clamp larger margins as soon as they are set.
    box->setMaximum(999.99);
    return box;
}

}  // namespace

// ---------------------------------------------------------------------------
// Form

void PageSetupWidgetForm::setupUi(QWidget* widget)
{
    if (widget->objectName().isEmpty()) widget->setObjectName(QStringLiteral("PageSetupWidget"));
    widget->resize(371, 310);
    auto* gridLayout_3 = new QGridLayout(widget);
    gridLayout_3->setObjectName(QStringLiteral("gridLayout_3"));

    groupBox_2 = new QGroupBox(widget);
    groupBox_2->setObjectName(QStringLiteral("groupBox_2"));
    auto* gridLayout_2 = new QGridLayout(groupBox_2);
    gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
    pageSizeLabel = new QLabel(groupBox_2);
    pageSizeLabel->setObjectName(QStringLiteral("pageSizeLabel"));
    gridLayout_2->addWidget(pageSizeLabel, 0, 0);
    paperSize = new QComboBox(groupBox_2);
    paperSize->setObjectName(QStringLiteral("paperSize"));
    gridLayout_2->addWidget(paperSize, 0, 1);
    widthLabel = new QLabel(groupBox_2);
    widthLabel->setObjectName(QStringLiteral("widthLabel"));
    gridLayout_2->addWidget(widthLabel, 1, 0);
    auto* horizontalLayout_3 = new QHBoxLayout();
    horizontalLayout_3->setObjectName(QStringLiteral("horizontalLayout_3"));
    paperWidth = new QDoubleSpinBox(groupBox_2);
    paperWidth->setObjectName(QStringLiteral("paperWidth"));
    paperWidth->setMaximum(9999.99);
    horizontalLayout_3->addWidget(paperWidth);
    heightLabel = new QLabel(groupBox_2);
    heightLabel->setObjectName(QStringLiteral("heightLabel"));
    horizontalLayout_3->addWidget(heightLabel);
    paperHeight = new QDoubleSpinBox(groupBox_2);
    paperHeight->setObjectName(QStringLiteral("paperHeight"));
    paperHeight->setMaximum(9999.99);
    horizontalLayout_3->addWidget(paperHeight);
    gridLayout_2->addLayout(horizontalLayout_3, 1, 1);
    gridLayout_2->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 2);
    gridLayout_3->addWidget(groupBox_2, 0, 0, 1, 2);

    QSizePolicy schmal(QSizePolicy::Maximum, QSizePolicy::Preferred);
    groupBox_3 = new QGroupBox(widget);
    groupBox_3->setObjectName(QStringLiteral("groupBox_3"));
    groupBox_3->setSizePolicy(schmal);
    auto* verticalLayout = new QVBoxLayout(groupBox_3);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    portrait = new QRadioButton(groupBox_3);
    portrait->setObjectName(QStringLiteral("portrait"));
    // loadFromPrinter checks landscape when needed but never checks portrait, so an upright page
    // relies on this default.
    portrait->setChecked(true);
    verticalLayout->addWidget(portrait);
    landscape = new QRadioButton(groupBox_3);
    landscape->setObjectName(QStringLiteral("landscape"));
    verticalLayout->addWidget(landscape);
    gridLayout_3->addWidget(groupBox_3, 1, 0);

    // An empty placeholder beside the orientation and margin groups; DPageSetupWidget later puts a
    // layout and the DPagePreview into it.
    preview = new QWidget(widget);
    preview->setObjectName(QStringLiteral("preview"));
    preview->setMinimumSize(150, 0);
    gridLayout_3->addWidget(preview, 1, 1, 2, 1);

    groupBox = new QGroupBox(widget);
    groupBox->setObjectName(QStringLiteral("groupBox"));
    groupBox->setSizePolicy(schmal);
    auto* horizontalLayout_2 = new QHBoxLayout(groupBox);
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    auto* gridLayout = new QGridLayout();
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->addItem(new QSpacerItem(0, 20, QSizePolicy::MinimumExpanding, QSizePolicy::Minimum), 0, 0);
    // The four boxes are placed like the edges of a sheet: top in row 0, left and right in a
    // nested row spanning all three columns, bottom in row 2.
    topMargin = randfeld(groupBox, "topMargin");
    gridLayout->addWidget(topMargin, 0, 1);
    gridLayout->addItem(new QSpacerItem(0, 20, QSizePolicy::MinimumExpanding, QSizePolicy::Minimum), 0, 2);
    auto* horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->addItem(new QSpacerItem(0, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    leftMargin = randfeld(groupBox, "leftMargin");
    horizontalLayout->addWidget(leftMargin);
    horizontalLayout->addItem(new QSpacerItem(0, 0, QSizePolicy::MinimumExpanding, QSizePolicy::Minimum));
    rightMargin = randfeld(groupBox, "rightMargin");
    horizontalLayout->addWidget(rightMargin);
    horizontalLayout->addItem(new QSpacerItem(0, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    gridLayout->addLayout(horizontalLayout, 1, 0, 1, 3);
    bottomMargin = randfeld(groupBox, "bottomMargin");
    gridLayout->addWidget(bottomMargin, 2, 1);
    horizontalLayout_2->addLayout(gridLayout);
    gridLayout_3->addWidget(groupBox, 2, 0);
    gridLayout_3->addItem(new QSpacerItem(20, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), 3, 1);

    pageSizeLabel->setBuddy(paperSize);
    widthLabel->setBuddy(paperWidth);
    heightLabel->setBuddy(paperHeight);
    // Has to come last, because it sets texts on the widgets created above.
    retranslateUi(widget);
}

void PageSetupWidgetForm::retranslateUi(QWidget* widget)
{
    // Translations are looked up under this literal context and the exact source text; changing
    // either one loses the translation.
    auto tr = [](const char* text) { return QCoreApplication::translate("PageSetupWidget", text); };
    widget->setWindowTitle(tr("Form"));
    groupBox_2->setTitle(tr("Papier"));
    pageSizeLabel->setText(tr("Seitengröße:"));
    widthLabel->setText(tr("Breite:"));
    heightLabel->setText(tr("Höhe:"));
    groupBox_3->setTitle(tr("Ausrichtung"));
    portrait->setText(tr("Hochformat"));
    landscape->setText(tr("Querformat"));
    groupBox->setTitle(tr("Ränder"));
    // The margin boxes have no labels of their own, so the tooltip and the accessible name are
    // what tells them apart.
    const std::pair<QDoubleSpinBox*, const char*> raender[] = {
        {topMargin, "top margin"}, {leftMargin, "left margin"},
        {rightMargin, "right margin"}, {bottomMargin, "bottom margin"}};
    for (const auto& r : raender) {
        r.first->setToolTip(tr(r.second));
        r.first->setAccessibleName(tr(r.second));
    }
}

// ---------------------------------------------------------------------------
// DPagePreview

DPagePreview::DPagePreview(QWidget* eltern) : QWidget(eltern)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // paintEvent takes 10 pixels off each dimension, so this minimum still leaves 40 for the page.
    setMinimumSize(50, 50);
}

DPagePreview::~DPagePreview() = default;

// The unit is free as long as showMargins uses the same one: the size gives the page's proportions
// and the divisor for the margin scale. DPageSetupWidget passes points to both.
void DPagePreview::showPaperSize(const QSizeF& groesse)
{
    fpaper_size = groesse;
    update();
}

void DPagePreview::showMargins(double links, double oben, double rechts, double unten)
{
    fleft = links;
    ftop = oben;
    fright = rechts;
    fbottom = unten;
    update();
}

// Zero or a negative count switches off the margin frame and the sample text, leaving a blank
// page.
void DPagePreview::setTextGrid(int spalten, int zeilen)
{
    fcolumns = spalten;
    frows = zeilen;
    update();
}

void DPagePreview::paintEvent(QPaintEvent*)
{
    // An unset QSizeF is -1 x -1 and therefore invalid. A zero side has to be stopped too, since
    // the scale factors below divide by both sides.
    if (!fpaper_size.isValid() || fpaper_size.isEmpty()) return;
    QPainter p(this);
    // The 10 pixels leave 5 on each side of the centred page, just enough for the shadow. In a
    // widget of 160 x 210, paper of 595 x 842 points is limited by the height of 200 and becomes
    // 141 x 200 pixels.
    QRect seite = QRect(QPoint(0, 0), fpaper_size.scaled(width() - 10, height() - 10, Qt::KeepAspectRatio).toSize());
    seite.moveCenter(rect().center());

    // Pixels per paper unit, taken per axis because the page was rounded to whole pixels. With 141
    // pixels for 595 points, a left margin of 28.35 points is 6.7 and rounds to 7 pixels.
    const double fx = seite.width() / fpaper_size.width();
    const double fy = seite.height() / fpaper_size.height();
    const int links = qRound(fleft * fx);
    const int oben = qRound(ftop * fy);
    const int rechts = qRound(fright * fx);
    const int unten = qRound(fbottom * fy);
    // drawRect with a one-pixel pen covers one pixel more than the rectangle's width and height,
    // hence the extra 1. A page 141 wide with margins of 7 gives 126, and the outline then leaves
    // exactly 7 pixels free on the right.
    QRect raender(seite.x() + links, seite.y() + oben, seite.width() - (links + rechts + 1),
                  seite.height() - (oben + unten + 1));

    QColor schatten = palette().mid().color();
    // Five lines step outwards to the right and below with alpha 150, 120, 90, 60 and 30, which
    // makes the shadow fade. The vertical line stops one pixel short so that the translucent
    // corner is not painted twice.
    for (int i = 1; i <= 5; ++i) {
        schatten.setAlpha(180 - 30 * i);
        p.setPen(schatten);
        const QRect r = seite.translated(i, i);
        p.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
        p.drawLine(r.right(), r.top(), r.right(), r.bottom() - 1);
    }
    p.fillRect(seite, palette().light());

    // Margins that use up the whole page leave an invalid rectangle; the page then stays blank.
    if (!raender.isValid() || fcolumns <= 0 || frows <= 0) return;
    // Pen width 0 is cosmetic: one pixel wide under any scaling.
    p.setPen(QPen(palette().dark().color(), 0, Qt::DotLine));
    p.drawRect(raender);
    // Moves the text area inside the dotted outline, and the clip keeps overflowing text off the
    // frame and the margins.
    raender.adjust(2, 2, -1, -1);
    p.setClipRect(raender);
    QFont schrift = font();
    schrift.setPointSizeF(schrift.pointSizeF() * 0.25);
    p.setFont(schrift);
    p.setPen(palette().dark().color());
    QString text = QStringLiteral(
        "Lorem ipsum dolor sit amet, consectetuer adipiscing elit, sed diam nonummy nibh euismod "
        "tincidunt ut laoreet dolore magna aliquam erat volutpat. Ut wisi enim ad minim veniam, "
        "quis nostrud exerci tation ullamcorper suscipit lobortis nisl ut aliquip ex ea commodo "
        "consequat. Duis autem vel eum iriure dolor in hendrerit in vulputate velit esse molestie "
        "consequat, vel illum dolore eu feugiat nulla facilisis at vero eros et accumsan et iusto "
        "odio dignissim qui blandit praesent luptatum zzril delenit augue duis dolore te feugait "
        "nulla facilisi.");
    // Doubling three times gives eight copies of the paragraph; what does not fit is cut off.
    for (int i = 0; i < 3; ++i) text += text;
    // The gap is a tenth of the page width in both directions, and n blocks have n - 1 gaps. With
    // a text area of 123 pixels and a gap of 14, two columns are (123 - 14) / 2 = 54 wide; a 1 x 1
    // grid fills the whole area.
    const int abstand = static_cast<int>(seite.width() * 0.1);
    const int breite = (raender.width() - abstand * (fcolumns - 1)) / fcolumns;
    const int hoehe = (raender.height() - abstand * (frows - 1)) / frows;
    for (int x = 0; x < fcolumns; ++x)
        for (int y = 0; y < frows; ++y)
            p.drawText(QRect(raender.left() + x * (breite + abstand), raender.top() + y * (hoehe + abstand),
                             breite, hoehe),
                       Qt::TextWordWrap | Qt::AlignVCenter, text);
}

// ---------------------------------------------------------------------------
// DPageSetupWidget

QSizeF orientedSize(bool landscape, const QSizeF& groesse)
{
    // Swaps unconditionally, without looking at which side is longer, so a size already turned to
    // landscape comes back upright.
    return landscape ? groesse.transposed() : groesse;
}

DPageSetupWidget::DPageSetupWidget(QWidget* eltern) : QWidget(eltern), fform(new PageSetupWidgetForm)
{
    // Its controls grow to their texts when it is shown.
    lass_texte_wachsen(this);
    fform->setupUi(this);
    auto* layout = new QVBoxLayout(fform->preview);
    fpreview = new DPagePreview(fform->preview);
    // paintEvent draws neither frame nor text without positive counts.
    fpreview->setTextGrid(1, 1);
    layout->addWidget(fpreview);
    setAttribute(Qt::WA_WState_Polished, false);
    // Filled before the signals are connected: the first item added changes the current index and
    // would otherwise run Slot_paperSizeChanged before a printer is loaded.
    fillPaperSizeCombo(fform->paperSize);

    connect(fform->paperSize, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &DPageSetupWidget::Slot_paperSizeChanged);
    connect(fform->paperWidth, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            &DPageSetupWidget::Slot_paperSizeChanged);
    connect(fform->paperHeight, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            &DPageSetupWidget::Slot_paperSizeChanged);
    connect(fform->leftMargin, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            &DPageSetupWidget::setLeftMargin);
    connect(fform->topMargin, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            &DPageSetupWidget::setTopMargin);
    connect(fform->rightMargin, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            &DPageSetupWidget::setRightMargin);
    connect(fform->bottomMargin, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            &DPageSetupWidget::setBottomMargin);
    // clicked is emitted for user action but not by setChecked, so loading a printer does not
    // trigger this slot.
    connect(fform->portrait, &QRadioButton::clicked, this, &DPageSetupWidget::Slot_pageOrientationChanged);
    connect(fform->landscape, &QRadioButton::clicked, this, &DPageSetupWidget::Slot_pageOrientationChanged);
}

DPageSetupWidget::~DPageSetupWidget()
{
    // Frees the holder of the pointers; the controls themselves are children of this widget and
    // are destroyed by Qt.
    delete fform;
}

void DPageSetupWidget::fillPaperSizeCombo(QComboBox* box)
{
    for (int id : PAPIERGROESSEN) addPaperSizeEntry(box, id);
}

void DPageSetupWidget::addPaperSizeEntry(QComboBox* box, int id)
{
    // The id is stored under Qt::UserRole as an int. loadFromPrinter searches for it there, and
    // applyToPrinter ignores data of another type.
    box->addItem(QPageSize::name(static_cast<QPageSize::PageSizeId>(id)), QVariant(id));
}

// einheit is a plain int because it takes QPageLayout units as well as QPrinter::DevicePixel.
// aufloesung, in dots per inch, matters for device pixels alone: 300 gives 72 / 300 = 0.24 points
// per pixel, while zero or less falls back to 1.0.
double DPageSetupWidget::pointsPerUnit(int einheit, int aufloesung)
{
    switch (einheit) {
    case QPageLayout::Millimeter: return PUNKTE_PRO_MM;
    case QPageLayout::Point: return 1.0;
    case QPageLayout::Inch: return 72.0;
    case QPageLayout::Pica: return 12.0;
    case QPageLayout::Didot: return 1.065826771;
    case QPageLayout::Cicero: return 12.789921252;
    case QPrinter::DevicePixel: return aufloesung > 0 ? 72.0 / aufloesung : 1.0;
    default: return 1.0;
    }
}

QSizeF DPageSetupWidget::computePaperSize(QPrinter::Orientation ausrichtung, int id, int einheit)
{
    // A temporary PDF printer resolves the id, so the result does not depend on the printer being
    // set up, which stays unchanged.
    QPrinter drucker(QPrinter::ScreenResolution);
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setPageSize(QPageSize(static_cast<QPageSize::PageSizeId>(id)));
    // 1 means points and 2 inches; any other value gives millimetres.
    const QPageSize::Unit u = einheit == 1   ? QPageSize::Point
                              : einheit == 2 ? QPageSize::Inch
                                             : QPageSize::Millimeter;
    // The size of a QPageSize ignores orientation, so landscape has to be swapped by hand: 595 x
    // 842 points become 842 x 595.
    QSizeF groesse = drucker.pageLayout().pageSize().size(u);
    if (ausrichtung == QPrinter::Landscape) groesse.transpose();
    return groesse;
}

void DPageSetupWidget::loadFromPrinter(QPrinter* drucker)
{
    // Kept for applyToPrinter, so the printer must outlive its use there. It is dereferenced
    // straight away and must not be null.
    fprinter = drucker;
    // Setting the boxes below emits valueChanged. Without the block, the margin setters would
    // replace the exact values just read with the ones rounded for display, and the paper slot
    // would run on half-filled controls.
    fblocked = true;
    QPageLayout layout = drucker->pageLayout();
    // layout is a copy, so changing its units converts the margins read here and leaves the
    // printer as it is.
    layout.setUnits(QPageLayout::Millimeter);
    QMarginsF r = layout.margins();
    fleft_mm = r.left();
    ftop_mm = r.top();
    fright_mm = r.right();
    fbottom_mm = r.bottom();
    layout.setUnits(QPageLayout::Point);
    r = layout.margins();
    fleft_pt = r.left();
    ftop_pt = r.top();
    fright_pt = r.right();
    fbottom_pt = r.bottom();

    fform->paperSize->clear();
    fillPaperSizeCombo(fform->paperSize);
    fform->paperSize->setCurrentIndex(
        fform->paperSize->findData(QVariant(static_cast<int>(drucker->pageLayout().pageSize().id())), Qt::UserRole,
                                   Qt::MatchExactly));

    // Must be set before Slot_paperSizeChanged divides by it and the margin setters multiply with
    // it. The resolution argument has no effect for millimetres.
    fpoints_per_unit = pointsPerUnit(QPageLayout::Millimeter, 1);
    for (QDoubleSpinBox* box : {fform->topMargin, fform->leftMargin, fform->rightMargin,
                                fform->bottomMargin, fform->paperWidth, fform->paperHeight})
        box->setSuffix(QStringLiteral(" mm"));
    fform->leftMargin->setValue(fleft_mm);
    fform->topMargin->setValue(ftop_mm);
    fform->rightMargin->setValue(fright_mm);
    fform->bottomMargin->setValue(fbottom_mm);
    // Called directly, since the blocked setters did not pass the margins on to the preview.
    zeige_raender();
    if (drucker->pageLayout().orientation() == QPageLayout::Landscape) fform->landscape->setChecked(true);
    // Released before the call below, which would otherwise return at once and leave paper size
    // and preview unset.
    fblocked = false;
    Slot_paperSizeChanged();
}

void DPageSetupWidget::applyToPrinter()
{
    // Nothing to write to until loadFromPrinter has run.
    if (!fprinter) return;
    const bool quer = !fform->portrait->isChecked();
    fprinter->setPageOrientation(quer ? QPageLayout::Landscape : QPageLayout::Portrait);
    int id = static_cast<int>(fprinter->pageLayout().pageSize().id());
    const QVariant daten = fform->paperSize->currentData(Qt::UserRole);
    // Without a current entry the data is an invalid QVariant, and the id read from the printer
    // stays in force.
    if (daten.type() == QVariant::Int) id = daten.toInt();
    // fpaper_size is already turned for landscape, so orientedSize turns it back, for example 842
    // x 595 to 595 x 842. The page size is passed upright because the orientation was set
    // separately above.
    if (id == QPageSize::Custom)
        fprinter->setPageSize(QPageSize(orientedSize(quer, fpaper_size), QPageSize::Point, QString(),
                                         QPageSize::ExactMatch));
    else
        fprinter->setPageSize(QPageSize(static_cast<QPageSize::PageSizeId>(id)));
    // setPaperName is deprecated in Qt; the warning is muted for this one call.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    fprinter->setPaperName(fform->paperSize->currentText());
    // The margins come last because Qt checks them against the page size and orientation in force
    // at that moment.
    QT_WARNING_POP
    fprinter->setPageMargins(QMarginsF(fleft_mm, ftop_mm, fright_mm, fbottom_mm), QPageLayout::Millimeter);
}

void DPageSetupWidget::Slot_paperSizeChanged()
{
    if (fblocked) return;
    // Setting width and height below emits valueChanged, which is connected to this same slot; the
    // flag stops the recursion.
    fblocked = true;
    const int id = fform->paperSize->currentData(Qt::UserRole).toInt();
    const QPrinter::Orientation ausrichtung =
        fform->portrait->isChecked() ? QPrinter::Portrait : QPrinter::Landscape;
    // The 1 asks for points, the unit that the preview's margins use as well.
    fpaper_size = computePaperSize(ausrichtung, id, 1);
    // Converts points to the displayed millimetres: 595 x 842 points show as 209.90 x 297.04 mm.
    fform->paperWidth->setValue(fpaper_size.width() / fpoints_per_unit);
    fform->paperHeight->setValue(fpaper_size.height() / fpoints_per_unit);
    fpreview->showPaperSize(fpaper_size);
    // Width and height are display only, because the size follows from the chosen list entry and
    // the orientation.
    fform->paperWidth->setEnabled(false);
    fform->paperHeight->setEnabled(false);
    fform->widthLabel->setEnabled(false);
    fform->heightLabel->setEnabled(false);
    fblocked = false;
}

void DPageSetupWidget::Slot_pageOrientationChanged()
{
    // The slot reads the radio buttons itself, so a turn is a full recalculation of the size.
    // Margins stay with their sides: the left one remains the left one.
    Slot_paperSizeChanged();
}

void DPageSetupWidget::zeige_raender()
{
    fpreview->showMargins(fleft_pt, ftop_pt, fright_pt, fbottom_pt);
}

void DPageSetupWidget::setTopMargin(double newValue)
{
    if (fblocked) return;
    ftop_mm = newValue;
    ftop_pt = newValue * fpoints_per_unit;
    zeige_raender();
}

void DPageSetupWidget::setBottomMargin(double newValue)
{
    if (fblocked) return;
    fbottom_mm = newValue;
    fbottom_pt = newValue * fpoints_per_unit;
    zeige_raender();
}

void DPageSetupWidget::setLeftMargin(double newValue)
{
    if (fblocked) return;
    fleft_mm = newValue;
    fleft_pt = newValue * fpoints_per_unit;
    zeige_raender();
}

void DPageSetupWidget::setRightMargin(double newValue)
{
    if (fblocked) return;
    fright_mm = newValue;
    fright_pt = newValue * fpoints_per_unit;
    zeige_raender();
}

// ---------------------------------------------------------------------------
// DPageSetupDialog

DPageSetupDialog::DPageSetupDialog(QPrinter* drucker, QWidget* eltern) : QDialog(eltern), fprinter(drucker)
{
    // Its controls grow to their texts when it is shown.
    lass_texte_wachsen(this);
    setWindowTitle(tr("Seite einrichten"));
    fwidget = new DPageSetupWidget(this);
    // Removes the "?" button that Qt 5 puts in the title bar of dialogs on Windows.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // The layout is read once, at construction; later changes to the printer do not reach the
    // controls.
    fwidget->loadFromPrinter(drucker);
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fwidget);
    layout->addWidget(knoepfe);
}

// The printer is written here after OK, not in accept(), so a dialog opened with show() or open()
// would leave it unchanged. Cancel discards the entries, since loading and editing do not write to
// the printer.
int DPageSetupDialog::exec()
{
    const int ergebnis = QDialog::exec();
    if (ergebnis == QDialog::Accepted) fwidget->applyToPrinter();
    return ergebnis;
}
