/*
 * Builds the widget tree of the entry form in code and gives it its German texts. The constructor
 * calls baue_form, which creates each widget, limits its size and places it in nested grids: lock
 * and status box, control-room box, network header, pickers and a tab widget with a placeholder
 * page. After that it chains the tab order and calls setze_texte, which dereferences the widget
 * members and so can run only once they exist. The helpers in the unnamed namespace keep naming,
 * size policy and limits uniform. No signal is connected here; the code only sets up appearance
 * and keyboard order.
 */
#include "zevav/entry/cstoerungserfassungwidget.h"

#include "evaluations/cpopupauswahl.h"

#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/cdatumlineedit2.h"
#include "foundation/widgets/cled.h"
#include "foundation/widgets/textplatz.h"

#include <QCheckBox>
#include <QDateTime>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QTabWidget>
#include <QTextEdit>

#include <QCoreApplication>
#include <QKeySequence>

namespace {

// Qt's own upper limit for widget sizes; passing it as a maximum leaves that direction unbounded.
constexpr int OFFEN = QWIDGETSIZE_MAX;

// Starts from the font the widget has at this moment, so family and size stay and only the weight
// changes.
QFont fett(const QWidget* w)
{
    QFont f = w->font();
    f.setBold(true);
    f.setWeight(QFont::Bold);
    return f;
}

// The parent passed in owns the new widget, so nobody deletes it by hand. The name is read as
// Latin-1 and serves for lookup by object name; T must be constructible from a parent pointer
// alone.
template <class T>
T* neu(QWidget* eltern, const char* name)
{
    auto* w = new T(eltern);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

// Replaces the whole size policy instead of adjusting it, so a stretch left out goes back to 0. Qt
// accepts stretch factors from 0 to 255.
void politik(QWidget* w, QSizePolicy::Policy h, QSizePolicy::Policy v, int hstretch = 0, int vstretch = 0)
{
    QSizePolicy p(h, v);
    p.setHorizontalStretch(hstretch);
    p.setVerticalStretch(vstretch);
    w->setSizePolicy(p);
}

// Sets both limits together; equal values fix a direction. For example 120, 25, OFFEN, 25 gives a
// height of exactly 25 and a width of at least 120. The minimum must not exceed the maximum.
void groessen(QWidget* w, int minb, int minh, int maxb = OFFEN, int maxh = OFFEN)
{
    w->setMinimumSize(minb, minh);
    w->setMaximumSize(maxb, maxh);
}

// The label stays empty here; its text comes from setze_texte. Wrapping is off, so a long text
// asks for width instead of a second line.
QLabel* beschriftung(QWidget* eltern, const char* name, bool ist_fett)
{
    auto* l = neu<QLabel>(eltern, name);
    l->setWordWrap(false);
    if (ist_fett) l->setFont(fett(l));
    return l;
}

QFrame* linie(QWidget* eltern, const char* name, QFrame::Shape form)
{
    auto* f = neu<QFrame>(eltern, name);
    f->setFrameShape(form);
    f->setFrameShadow(QFrame::Sunken);
    return f;
}

// The width stays between minb and 400, so minb must not be larger than 400; the calls here pass
// 100 or 300. The catalogue is not set here, so the list has to receive it elsewhere before use.
CPopupAuswahl* auswahl(QWidget* eltern, const char* name, int minb, Qt::FocusPolicy fokus)
{
    auto* a = new CPopupAuswahl(eltern, CQString(), Qt::WindowFlags());
    a->setObjectName(QString::fromLatin1(name));
    politik(a, QSizePolicy::Fixed, QSizePolicy::Minimum);
    a->setMinimumWidth(minb);
    a->setMaximumWidth(400);
    a->setFocusPolicy(fokus);
    return a;
}

// Gives the buttons of the status column one common look: 25 high, at least 120 wide and reachable
// by Tab.
QPushButton* berichtknopf(QWidget* eltern, const char* name)
{
    auto* k = neu<QPushButton>(eltern, name);
    politik(k, QSizePolicy::Fixed, QSizePolicy::Fixed);
    groessen(k, 120, 25, OFFEN, 25);
    k->setFocusPolicy(Qt::StrongFocus);
    return k;
}

}  // namespace

// The members can be used as soon as the constructor returns, because the whole tree is built
// here.
CStoerungserfassungWidget::CStoerungserfassungWidget(QWidget* parent) : QWidget(parent, Qt::WindowFlags())
{
    baue_form();
}

// The child widgets and layouts belong to this widget through Qt's parent relation and go with it,
// so nothing is deleted here.
CStoerungserfassungWidget::~CStoerungserfassungWidget() = default;

// Meant to run once per object: the outer grid is installed on this widget, and a QWidget holds
// only one layout. Widgets get this as parent even when they sit in a nested grid, since layouts
// place widgets but don't own them. The nested grids start without a parent and are taken over by
// addLayout.
void CStoerungserfassungWidget::baue_form()
{
    if (objectName().isEmpty()) setObjectName(QStringLiteral("CStoerungserfassungWidget"));
    resize(802, 798);
    politik(this, QSizePolicy::Preferred, QSizePolicy::Minimum);
    setMinimumSize(0, 0);
    setBaseSize(730, 609);

    // Passing this makes the grid the widget's top layout. It has a single column: row 0 holds the
    // lock and status box, row 1 the separating line, row 2 the network header, row 3 the pickers
    // and row 4 the tabs.
    gridLayout_2 = new QGridLayout(this);
    gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
    gridLayout_2->setSpacing(6);
    gridLayout_2->setContentsMargins(11, 11, 11, 11);

    // ---- lock and status box ----
    layout_sperre = new QGridLayout();
    // Columns 0 to 9 hold the lock fields in rows 0 to 2 and the control-room box in row 3; column
    // 10 belongs to the check-status column over the full height. A new field has to fit into this
    // division.
    layout_sperre->setObjectName(QStringLiteral("layout_sperre"));
    layout_sperre->setSpacing(6);

    fschreibberechtigungtxtLabel = beschriftung(this, "fschreibberechtigungtxtLabel", true);
    politik(fschreibberechtigungtxtLabel, QSizePolicy::Maximum, QSizePolicy::Preferred);
    groessen(fschreibberechtigungtxtLabel, 0, 20, OFFEN, 20);
    layout_sperre->addWidget(fschreibberechtigungtxtLabel, 0, 0);

    fschreibberCheck = neu<QCheckBox>(this, "fschreibberCheck");
    politik(fschreibberCheck, QSizePolicy::Maximum, QSizePolicy::Fixed);
    fschreibberCheck->setMinimumSize(20, 20);
    layout_sperre->addWidget(fschreibberCheck, 0, 2);

    line5_2 = linie(this, "line5_2", QFrame::VLine);
    // The line covers rows 0 and 1 only, because in row 2 the date field runs across column 3.
    layout_sperre->addWidget(line5_2, 0, 3, 2, 1);

    fersteAenderungtxtLabel = beschriftung(this, "fersteAenderungtxtLabel", true);
    politik(fersteAenderungtxtLabel, QSizePolicy::Maximum, QSizePolicy::Preferred);
    groessen(fersteAenderungtxtLabel, 110, 20, 120, 20);
    fersteAenderungtxtLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The label spans columns 4 to 6, which exist separately only because row 2 puts the end of
    // the date field and two small buttons there.
    layout_sperre->addWidget(fersteAenderungtxtLabel, 0, 4, 1, 3);

    feAnwender = new CComboBox(this);
    feAnwender->setObjectName(QStringLiteral("feAnwender"));
    feAnwender->setEditable(true);
    // This keeps a name typed by the user from being added a second time; entries inserted by code
    // are not filtered.
    feAnwender->setDuplicatesEnabled(false);
    // 255 is the largest stretch Qt knows. The grid column takes the largest stretch among its
    // widgets, so column 8 gets the spare width ahead of the date in column 9, and the factors 4
    // and 2 further down add nothing to that.
    politik(feAnwender, QSizePolicy::Preferred, QSizePolicy::Fixed, 255);
    feAnwender->setMinimumWidth(140);
    layout_sperre->addWidget(feAnwender, 0, 8);

    ferstDatumLabel = beschriftung(this, "ferstDatumLabel", false);
    groessen(ferstDatumLabel, 0, 20, OFFEN, 20);
    layout_sperre->addWidget(ferstDatumLabel, 0, 9);

    fsperreLabel = beschriftung(this, "fsperreLabel", true);
    politik(fsperreLabel, QSizePolicy::Maximum, QSizePolicy::Preferred);
    groessen(fsperreLabel, 180, 20, OFFEN, 20);
    fsperreLabel->setAlignment(Qt::AlignVCenter);
    layout_sperre->addWidget(fsperreLabel, 1, 0, 1, 2);

    fsperrecheck = neu<QCheckBox>(this, "fsperrecheck");
    politik(fsperrecheck, QSizePolicy::Maximum, QSizePolicy::Fixed);
    fsperrecheck->setMinimumSize(20, 20);
    // Without a focus policy the box is skipped by the keyboard, but a mouse click can still
    // toggle it while it is enabled.
    fsperrecheck->setFocusPolicy(Qt::NoFocus);
    layout_sperre->addWidget(fsperrecheck, 1, 2);

    fletzteAenderungtxtLabel = beschriftung(this, "fletzteAenderungtxtLabel", true);
    politik(fletzteAenderungtxtLabel, QSizePolicy::Maximum, QSizePolicy::Preferred);
    groessen(fletzteAenderungtxtLabel, 110, 20, 120, 20);
    fletzteAenderungtxtLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    layout_sperre->addWidget(fletzteAenderungtxtLabel, 1, 4, 1, 3);

    fletzterAnwenderLabel = beschriftung(this, "fletzterAnwenderLabel", false);
    politik(fletzterAnwenderLabel, QSizePolicy::Preferred, QSizePolicy::Preferred, 4);
    groessen(fletzterAnwenderLabel, 120, 20, OFFEN, 20);
    layout_sperre->addWidget(fletzterAnwenderLabel, 1, 8);

    fmodDatumLabel = beschriftung(this, "fmodDatumLabel", false);
    groessen(fmodDatumLabel, 0, 20, OFFEN, 20);
    layout_sperre->addWidget(fmodDatumLabel, 1, 9);

    fgeprueftLabel = beschriftung(this, "fgeprueftLabel", true);
    politik(fgeprueftLabel, QSizePolicy::Maximum, QSizePolicy::Preferred);
    groessen(fgeprueftLabel, 120, 20, OFFEN, 20);
    fgeprueftLabel->setAlignment(Qt::AlignVCenter);
    layout_sperre->addWidget(fgeprueftLabel, 2, 0);

    fgeprueftDatumEdit = new CDatumLineEdit2(this);
    fgeprueftDatumEdit->setObjectName(QStringLiteral("fgeprueftDatumEdit"));
    fgeprueftDatumEdit->setMinimumWidth(150);
    fgeprueftDatumEdit->setMaximumWidth(150);
    // Gives the field a defined local time from the start, until another value is set.
    fgeprueftDatumEdit->setDateTime(QDateTime(QDate(2000, 1, 1), QTime(0, 0, 0, 0), Qt::LocalTime));
    // Starting in column 1 with a span of 4, the field covers columns 1 to 4, so the two buttons
    // follow in 5 and 6, the label in 7 and the examiner's name in 8 and 9.
    layout_sperre->addWidget(fgeprueftDatumEdit, 2, 1, 1, 4);

    fgeprueftDatumpB = neu<QPushButton>(this, "fgeprueftDatumpB");
    politik(fgeprueftDatumpB, QSizePolicy::Maximum, QSizePolicy::Fixed);
    fgeprueftDatumpB->setMaximumSize(20, 20);
    layout_sperre->addWidget(fgeprueftDatumpB, 2, 5);

    fgeprueftDatumC = neu<QPushButton>(this, "fgeprueftDatumC");
    fgeprueftDatumC->setMaximumSize(20, 20);
    layout_sperre->addWidget(fgeprueftDatumC, 2, 6);

    fgeprueft1Label = beschriftung(this, "fgeprueft1Label", true);
    politik(fgeprueft1Label, QSizePolicy::Maximum, QSizePolicy::Preferred);
    fgeprueft1Label->setMinimumWidth(50);
    fgeprueft1Label->setTextFormat(Qt::AutoText);
    fgeprueft1Label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    layout_sperre->addWidget(fgeprueft1Label, 2, 7);

    lineEditpruefer = neu<QLineEdit>(this, "lineEditpruefer");
    politik(lineEditpruefer, QSizePolicy::Preferred, QSizePolicy::Preferred, 2);
    lineEditpruefer->setMaximumHeight(20);
    layout_sperre->addWidget(lineEditpruefer, 2, 8, 1, 2);

    // ---- check-status column ----
    layout_led = new QGridLayout();
    // Two columns: row 0 places the lamp beside its label, and the rows below span both so that
    // list and buttons share one width.
    layout_led->setObjectName(QStringLiteral("layout_led"));
    layout_led->setSpacing(6);

    fpruefLed = new CLed(this);
    fpruefLed->setObjectName(QStringLiteral("fpruefLed"));
    // Both values are set by property name at run time. The compiler doesn't check the names: one
    // that CLed doesn't declare would just become a dynamic property and change nothing visible.
    fpruefLed->setProperty("color", QColor(255, 0, 0, 255));
    fpruefLed->setProperty("darkFactor", 300);
    politik(fpruefLed, QSizePolicy::Fixed, QSizePolicy::Preferred);
    fpruefLed->setMinimumHeight(20);
    layout_led->addWidget(fpruefLed, 0, 0);

    fpruefstatustxtLabel = beschriftung(this, "fpruefstatustxtLabel", true);
    politik(fpruefstatustxtLabel, QSizePolicy::Preferred, QSizePolicy::Fixed);
    groessen(fpruefstatustxtLabel, 0, 20, OFFEN, 20);
    layout_led->addWidget(fpruefstatustxtLabel, 0, 1);

    exstatusBox = new CComboBox(this);
    exstatusBox->setObjectName(QStringLiteral("exstatusBox"));
    exstatusBox->setEditable(false);
    politik(exstatusBox, QSizePolicy::Preferred, QSizePolicy::Minimum, 1);
    // Only the height is capped, at 25 like the buttons below; the width may grow from 100
    // upwards.
    groessen(exstatusBox, 100, 0, OFFEN, 25);
    layout_led->addWidget(exstatusBox, 1, 0, 1, 2);

    fpruefButton = berichtknopf(this, "fpruefButton");
    layout_led->addWidget(fpruefButton, 2, 0, 1, 2);

    // Report button and mail button share row 3 through their own horizontal layout, so the narrow
    // mail button doesn't force a column width on the other rows.
    hboxLayout = new QHBoxLayout();
    hboxLayout->setObjectName(QStringLiteral("hboxLayout"));
    hboxLayout->setSpacing(6);
    fstoerberichtButton = berichtknopf(this, "fstoerberichtButton");
    hboxLayout->addWidget(fstoerberichtButton);
    mailButton = neu<QPushButton>(this, "mailButton");
    politik(mailButton, QSizePolicy::Maximum, QSizePolicy::Fixed);
    mailButton->setMinimumWidth(20);
    hboxLayout->addWidget(mailButton);
    layout_led->addLayout(hboxLayout, 3, 0, 1, 2);

    fabschaltformularButton = berichtknopf(this, "fabschaltformularButton");
    layout_led->addWidget(fabschaltformularButton, 4, 0, 1, 2);
    fabschaltformularButton_2 = berichtknopf(this, "fabschaltformularButton_2");
    layout_led->addWidget(fabschaltformularButton_2, 5, 0, 1, 2);
    ferzStoeButton = berichtknopf(this, "ferzStoeButton");
    layout_led->addWidget(ferzStoeButton, 6, 0, 1, 2);

    // The spacer takes the spare height below the last button. Without it the rows would spread
    // apart when the boxes on the left are taller than this column.
    spacer_led = new QSpacerItem(20, 16, QSizePolicy::Minimum, QSizePolicy::Expanding);
    layout_led->addItem(spacer_led, 7, 1);

    // Row 0 with a span of 4 covers rows 0 to 3, so the column stands beside the lock fields and
    // the control-room box alike.
    layout_sperre->addLayout(layout_led, 0, 10, 4, 1);

    // ---- control-room box ----
    layout_top = new QGridLayout();
    // Six columns, and the last row uses each of them. The rows above it span columns 1 to 3 for
    // fields limited to a width of 300, or 1 to 5 for the free-text fields.
    layout_top->setObjectName(QStringLiteral("layout_top"));
    layout_top->setSpacing(6);

    // Despite its name, the second parameter is the minimum height; the maximum is always 20.
    // Passing 20 therefore fixes the height, while 0 lets the row shrink.
    const auto zeilenlabel = [this](const char* name, int maxh_min) {
        QLabel* l = beschriftung(this, name, true);
        politik(l, QSizePolicy::Preferred, QSizePolicy::Preferred);
        groessen(l, 0, maxh_min, OFFEN, 20);
        return l;
    };
    // Only the height is limited, so these fields fill the five columns they span.
    const auto zeilenedit = [this](const char* name) {
        auto* e = neu<QLineEdit>(this, name);
        politik(e, QSizePolicy::Preferred, QSizePolicy::Preferred);
        e->setMaximumHeight(20);
        return e;
    };

    fnetzleitstelleLabel = zeilenlabel("fnetzleitstelleLabel", 20);
    layout_top->addWidget(fnetzleitstelleLabel, 0, 0);
    textNetzleitstelle = beschriftung(this, "textNetzleitstelle", false);
    politik(textNetzleitstelle, QSizePolicy::Preferred, QSizePolicy::Preferred);
    textNetzleitstelle->setMaximumSize(300, 20);
    layout_top->addWidget(textNetzleitstelle, 0, 1, 1, 3);

    fbetriebsstelleLabel = zeilenlabel("fbetriebsstelleLabel", 0);
    layout_top->addWidget(fbetriebsstelleLabel, 1, 0);
    lineEditBetriebsstelle = neu<QLineEdit>(this, "lineEditBetriebsstelle");
    politik(lineEditBetriebsstelle, QSizePolicy::Preferred, QSizePolicy::Preferred);
    lineEditBetriebsstelle->setMaximumSize(300, 20);
    layout_top->addWidget(lineEditBetriebsstelle, 1, 1, 1, 3);

    fmeldestelleLabel = zeilenlabel("fmeldestelleLabel", 0);
    layout_top->addWidget(fmeldestelleLabel, 2, 0);
    fmeldestelleCombo = new CComboBox(this);
    fmeldestelleCombo->setObjectName(QStringLiteral("fmeldestelleCombo"));
    fmeldestelleCombo->setEditable(true);
    politik(fmeldestelleCombo, QSizePolicy::Preferred, QSizePolicy::Preferred);
    // The list may be up to 30 high, unlike the 20 of its neighbours, and ends at the same width
    // of 300.
    groessen(fmeldestelleCombo, 0, 20, 300, 30);
    layout_top->addWidget(fmeldestelleCombo, 2, 1, 1, 3);

    LBau = zeilenlabel("LBau", 0);
    layout_top->addWidget(LBau, 3, 0);
    lEBau = zeilenedit("lEBau");
    layout_top->addWidget(lEBau, 3, 1, 1, 5);
    LStOrt = zeilenlabel("LStOrt", 0);
    layout_top->addWidget(LStOrt, 4, 0);
    lEStOrt = zeilenedit("lEStOrt");
    layout_top->addWidget(lEStOrt, 4, 1, 1, 5);
    LStArt = zeilenlabel("LStArt", 0);
    layout_top->addWidget(LStArt, 5, 0);
    lEStArt = zeilenedit("lEStArt");
    layout_top->addWidget(lEStArt, 5, 1, 1, 5);

    fvdnrelevanttxtLabel = beschriftung(this, "fvdnrelevanttxtLabel", true);
    politik(fvdnrelevanttxtLabel, QSizePolicy::Fixed, QSizePolicy::Preferred);
    layout_top->addWidget(fvdnrelevanttxtLabel, 6, 0);
    fvdnrelevantCheck = neu<QCheckBox>(this, "fvdnrelevantCheck");
    politik(fvdnrelevantCheck, QSizePolicy::Minimum, QSizePolicy::Preferred);
    groessen(fvdnrelevantCheck, 20, 20, 50, OFFEN);
    fvdnrelevantCheck->setFocusPolicy(Qt::NoFocus);
    layout_top->addWidget(fvdnrelevantCheck, 6, 1);
    // This expanding spacer in column 2 takes up free width between the check box and the
    // plausibility button.
    spacer_top = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    layout_top->addItem(spacer_top, 6, 2);
    fplausizusatzpruef = neu<QPushButton>(this, "fplausizusatzpruef");
    fplausizusatzpruef->setFont(fett(fplausizusatzpruef));
    fplausizusatzpruef->setMaximumWidth(200);
    layout_top->addWidget(fplausizusatzpruef, 6, 3);
    fredauswahllisteLabel = beschriftung(this, "fredauswahllisteLabel", true);
    politik(fredauswahllisteLabel, QSizePolicy::Preferred, QSizePolicy::Preferred);
    groessen(fredauswahllisteLabel, 157, 20, OFFEN, 20);
    fredauswahllisteLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    layout_top->addWidget(fredauswahllisteLabel, 6, 4);
    fredauswahllisteCheck = neu<QCheckBox>(this, "fredauswahllisteCheck");
    politik(fredauswahllisteCheck, QSizePolicy::Maximum, QSizePolicy::Preferred);
    fredauswahllisteCheck->setMinimumSize(20, 20);
    layout_top->addWidget(fredauswahllisteCheck, 6, 5);

    // The span of 10 ends at column 9; one more would run into the status column. The finished
    // block then goes into row 0 of the outer grid.
    layout_sperre->addLayout(layout_top, 3, 0, 1, 10);
    gridLayout_2->addLayout(layout_sperre, 0, 0);

    line5 = linie(this, "line5", QFrame::HLine);
    gridLayout_2->addWidget(line5, 1, 0);

    // ---- network and fault header ----
    layout_netz = new QGridLayout();
    // Seven columns in two halves: captions in 0 with values in 1 and 2, captions in 4 with values
    // in 5 and 6. Column 3 is the gap between them. A value that needs just one field spans both
    // value columns of its half.
    layout_netz->setObjectName(QStringLiteral("layout_netz"));
    layout_netz->setSpacing(6);

    fnetzbetrtxtLabel = beschriftung(this, "fnetzbetrtxtLabel", true);
    fnetzbetrtxtLabel->setMinimumHeight(22);
    layout_netz->addWidget(fnetzbetrtxtLabel, 0, 0);
    fnetzbetrnrLabel = beschriftung(this, "fnetzbetrnrLabel", false);
    fnetzbetrnrLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    layout_netz->addWidget(fnetzbetrnrLabel, 0, 1);
    fnetzbetrNameLabel = beschriftung(this, "fnetzbetrNameLabel", false);
    // The stretch of 1 lets the operator's long name take spare width, while the number before it
    // has no stretch of its own.
    politik(fnetzbetrNameLabel, QSizePolicy::Preferred, QSizePolicy::Preferred, 1);
    fnetzbetrNameLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    layout_netz->addWidget(fnetzbetrNameLabel, 0, 2);
    fnetztxtLabel = beschriftung(this, "fnetztxtLabel", true);
    layout_netz->addWidget(fnetztxtLabel, 0, 4);
    fnetznmrLabel = beschriftung(this, "fnetznmrLabel", false);
    fnetznmrLabel->setMaximumWidth(200);
    fnetznmrLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    layout_netz->addWidget(fnetznmrLabel, 0, 5);
    fnetznameLabel = beschriftung(this, "fnetznameLabel", false);
    fnetznameLabel->setMinimumWidth(210);
    fnetznameLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    layout_netz->addWidget(fnetznameLabel, 0, 6);

    fberichtjahrtxtLabel = beschriftung(this, "fberichtjahrtxtLabel", true);
    layout_netz->addWidget(fberichtjahrtxtLabel, 1, 0);
    fberichtjahrLabel = beschriftung(this, "fberichtjahrLabel", false);
    layout_netz->addWidget(fberichtjahrLabel, 1, 1, 1, 2);
    fspgsgpetxtLabel = beschriftung(this, "fspgsgpetxtLabel", true);
    layout_netz->addWidget(fspgsgpetxtLabel, 1, 4);
    // This list takes no keyboard focus, unlike the three pick lists below it, which are tab
    // stops.
    fspgsgrpAuswahl = auswahl(this, "fspgsgrpAuswahl", 300, Qt::NoFocus);
    layout_netz->addWidget(fspgsgrpAuswahl, 1, 5, 1, 2);

    fstoernmrLabel = beschriftung(this, "fstoernmrLabel", true);
    layout_netz->addWidget(fstoernmrLabel, 2, 0);
    fstoernmrtLabel = beschriftung(this, "fstoernmrtLabel", false);
    fstoernmrtLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    layout_netz->addWidget(fstoernmrtLabel, 2, 1, 1, 2);
    // This is the only item in column 3, yet it separates the halves in each row, because a column
    // has one width for the whole grid.
    spacer_netz = new QSpacerItem(13, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    layout_netz->addItem(spacer_netz, 2, 3);
    netzarttxtLabel = beschriftung(this, "netzarttxtLabel", true);
    layout_netz->addWidget(netzarttxtLabel, 2, 4);
    netzartAuswahl = auswahl(this, "netzartAuswahl", 100, Qt::StrongFocus);
    layout_netz->addWidget(netzartAuswahl, 2, 5, 1, 2);

    fstoeridtxtLabel = beschriftung(this, "fstoeridtxtLabel", true);
    layout_netz->addWidget(fstoeridtxtLabel, 3, 0);
    fstoeridtLabel = beschriftung(this, "fstoeridtLabel", false);
    fstoeridtLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    layout_netz->addWidget(fstoeridtLabel, 3, 1, 1, 2);
    fsternpkttxtLabel = beschriftung(this, "fsternpkttxtLabel", true);
    layout_netz->addWidget(fsternpkttxtLabel, 3, 4);
    fsternpktAuswahl = auswahl(this, "fsternpktAuswahl", 100, Qt::StrongFocus);
    layout_netz->addWidget(fsternpktAuswahl, 3, 5, 1, 2);

    fnetzbereichLabel = beschriftung(this, "fnetzbereichLabel", true);
    fnetzbereichLabel->setMaximumHeight(20);
    layout_netz->addWidget(fnetzbereichLabel, 4, 0);
    fnetzbereichCombo = new CComboBox(this);
    fnetzbereichCombo->setObjectName(QStringLiteral("fnetzbereichCombo"));
    fnetzbereichCombo->setEditable(true);
    // Row 4 divides the value columns between two inputs: this list in column 1 and the order
    // number in column 2.
    politik(fnetzbereichCombo, QSizePolicy::Expanding, QSizePolicy::Fixed);
    layout_netz->addWidget(fnetzbereichCombo, 4, 1);
    lineEditAuftragsnummer = neu<QLineEdit>(this, "lineEditAuftragsnummer");
    layout_netz->addWidget(lineEditAuftragsnummer, 4, 2);
    feserftxtLabel = beschriftung(this, "feserftxtLabel", true);
    layout_netz->addWidget(feserftxtLabel, 4, 4);
    feserfAuswahl = auswahl(this, "feserfAuswahl", 100, Qt::StrongFocus);
    layout_netz->addWidget(feserfAuswahl, 4, 5, 1, 2);

    gridLayout_2->addLayout(layout_netz, 2, 0);

    // ---- substation and line pickers ----
    layout_umspann = new QGridLayout();
    // Each of the two rows has a button, a key field and a text field, in the same three columns.
    layout_umspann->setObjectName(QStringLiteral("layout_umspann"));
    layout_umspann->setSpacing(6);
    fUWButton = neu<QPushButton>(this, "fUWButton");
    fUWButton->setFont(fett(fUWButton));
    politik(fUWButton, QSizePolicy::Preferred, QSizePolicy::Fixed);
    fUWButton->setMinimumWidth(140);
    layout_umspann->addWidget(fUWButton, 0, 0);
    lineEditkeyUW = neu<QLineEdit>(this, "lineEditkeyUW");
    politik(lineEditkeyUW, QSizePolicy::Preferred, QSizePolicy::Fixed);
    layout_umspann->addWidget(lineEditkeyUW, 0, 1);
    lineEditUW = neu<QLineEdit>(this, "lineEditUW");
    // The stretch is given here only, but it widens column 2 as a whole and so the line's text
    // field below as well.
    politik(lineEditUW, QSizePolicy::Preferred, QSizePolicy::Fixed, 1);
    layout_umspann->addWidget(lineEditUW, 0, 2);
    fleitungButton = neu<QPushButton>(this, "fleitungButton");
    fleitungButton->setFont(fett(fleitungButton));
    politik(fleitungButton, QSizePolicy::Maximum, QSizePolicy::Fixed);
    fleitungButton->setMinimumWidth(140);
    fleitungButton->setFocusPolicy(Qt::StrongFocus);
    layout_umspann->addWidget(fleitungButton, 1, 0);
    lineEditkeyleitung = neu<QLineEdit>(this, "lineEditkeyleitung");
    politik(lineEditkeyleitung, QSizePolicy::Preferred, QSizePolicy::Fixed);
    layout_umspann->addWidget(lineEditkeyleitung, 1, 1);
    lineEditleitung = neu<QLineEdit>(this, "lineEditleitung");
    politik(lineEditleitung, QSizePolicy::Preferred, QSizePolicy::Fixed);
    layout_umspann->addWidget(lineEditleitung, 1, 2);
    gridLayout_2->addLayout(layout_umspann, 3, 0);

    // ---- tab widget with the placeholder page ----
    ftabWidget = neu<QTabWidget>(this, "ftabWidget");
    // Tabs are the part that grows: expanding in both directions and with a vertical stretch of 2,
    // they take the extra height when the window gets taller.
    politik(ftabWidget, QSizePolicy::Expanding, QSizePolicy::Expanding, 0, 2);
    // The page is created without a parent; addTab below hands it to the tab widget, which owns it
    // from then on.
    dummyPage = new QWidget();
    dummyPage->setObjectName(QStringLiteral("dummyPage"));
    gridLayout4 = new QGridLayout(dummyPage);
    gridLayout4->setObjectName(QStringLiteral("gridLayout4"));
    gridLayout4->setSpacing(3);
    gridLayout4->setContentsMargins(3, 3, 3, 3);
    fdummytextEdit = neu<QTextEdit>(dummyPage, "fdummytextEdit");
    politik(fdummytextEdit, QSizePolicy::Preferred, QSizePolicy::Preferred);
    gridLayout4->addWidget(fdummytextEdit, 0, 0);
    // The tab starts without a title; setze_texte adds it by looking up the page.
    ftabWidget->addTab(dummyPage, QString());
    gridLayout_2->addWidget(ftabWidget, 4, 0);

    // Each call puts the second widget right after the first, so the calls form a chain: the
    // second of one pair is the first of the next. To insert a field X between A and B, replace
    // the pair A, B by A, X and X, B. The widgets must already exist in the same window.
    QWidget::setTabOrder(fschreibberCheck, feAnwender);
    QWidget::setTabOrder(feAnwender, exstatusBox);
    QWidget::setTabOrder(exstatusBox, fpruefButton);
    QWidget::setTabOrder(fpruefButton, mailButton);
    QWidget::setTabOrder(mailButton, fabschaltformularButton);
    QWidget::setTabOrder(fabschaltformularButton, fredauswahllisteCheck);
    QWidget::setTabOrder(fredauswahllisteCheck, netzartAuswahl);
    QWidget::setTabOrder(netzartAuswahl, fsternpktAuswahl);
    QWidget::setTabOrder(fsternpktAuswahl, feserfAuswahl);
    QWidget::setTabOrder(feserfAuswahl, fnetzbereichCombo);
    QWidget::setTabOrder(fnetzbereichCombo, fUWButton);
    QWidget::setTabOrder(fUWButton, lineEditkeyUW);
    QWidget::setTabOrder(lineEditkeyUW, lineEditUW);
    QWidget::setTabOrder(lineEditUW, fleitungButton);
    QWidget::setTabOrder(fleitungButton, lineEditkeyleitung);
    QWidget::setTabOrder(lineEditkeyleitung, lineEditleitung);
    QWidget::setTabOrder(lineEditleitung, ftabWidget);
    QWidget::setTabOrder(ftabWidget, fdummytextEdit);
    QWidget::setTabOrder(fdummytextEdit, fsperrecheck);
    QWidget::setTabOrder(fsperrecheck, fvdnrelevantCheck);
    QWidget::setTabOrder(fvdnrelevantCheck, fspgsgrpAuswahl);

    // Texts come after the last widget is created, and the helper after them, so that it receives
    // the finished tree with its texts in place.
    setze_texte();
    lass_texte_wachsen(this);
}

// Sets texts, tooltips and shortcuts and creates nothing, so it could run again after a change of
// language. The value labels would then show their sample texts again, and the loaded values would
// have to be written anew.
void CStoerungserfassungWidget::setze_texte()
{
    // The context string is the key under which translations are found, so it has to match the
    // translation files. Where no translation is installed, the German source text is returned; it
    // is read as UTF-8, which the umlauts depend on.
    const auto t = [](const char* text) {
        return QCoreApplication::translate("CStoerungserfassungWidget", text, nullptr);
    };
    setWindowTitle(t("Störungserfassung"));
    fschreibberechtigungtxtLabel->setText(t("Schreibberechtigung"));
    fersteAenderungtxtLabel->setText(t("Ersterfasser"));
    // The BR tag makes Qt treat the tooltip as rich text and break the line there.
    feAnwender->setToolTip(t("Name des Bearbeiters<BR>beziehungsweise (Windows-) Benutzerkennung"));
    // Like the other dates, numbers and names given to value labels here, this is only sample text
    // that shows until real data replaces it.
    ferstDatumLabel->setText(t("20.10.2003"));
    fsperreLabel->setText(t("Bearbeitung abgeschlossen"));
    fsperreLabel->setToolTip(t("Gesperrte Datensätze können nicht modifiziert werden"));
    fletzteAenderungtxtLabel->setText(t("Letzte Änderung"));
    fletzterAnwenderLabel->setText(t("Anwender"));
    fmodDatumLabel->setText(t("20.10.2003"));
    fgeprueftLabel->setText(t("Störung geprüft am"));
    fgeprueftLabel->setToolTip(t("Gesperrte Datensätze können nicht modifiziert werden"));
    fgeprueftDatumpB->setText(t("aZ"));
    fgeprueftDatumpB->setToolTip(t("Aktuelle Zeit übernehmen"));
    fgeprueftDatumC->setText(t("C"));
    fgeprueftDatumC->setToolTip(t("Zeit löschen"));
    fgeprueft1Label->setText(t("von"));

    fpruefstatustxtLabel->setText(t("FNN Prüfstatus"));
    exstatusBox->setToolTip(t("Erweiterte Prüfstati"));
    fpruefButton->setText(t("&Prüfbericht"));
    // The order matters: setText derives a shortcut from the ampersand in the caption and replaces
    // the current one, so the explicit shortcut has to be set afterwards.
    fpruefButton->setShortcut(QKeySequence(t("Alt+P")));
    fstoerberichtButton->setText(t("&Bericht"));
    fstoerberichtButton->setShortcut(QKeySequence(t("Alt+B")));
    mailButton->setToolTip(t("Bericht zur Störung per Mail versenden"));
    fabschaltformularButton->setText(t("&Abschaltformular"));
    fabschaltformularButton->setShortcut(QKeySequence(t("Alt+A")));
    fabschaltformularButton_2->setText(t("Arbeitsnachweis Zevav 2"));
    fabschaltformularButton_2->setShortcut(QKeySequence(t("Alt+A")));
    ferzStoeButton->setText(t("Störung erzeugen"));
    ferzStoeButton->setShortcut(QKeySequence(QString()));

    fnetzleitstelleLabel->setText(t("Netzleitstelle"));
    textNetzleitstelle->setText(t("NetzleitstelleLabel"));
    fbetriebsstelleLabel->setText(t("Bezirksstelle"));
    fmeldestelleLabel->setText(t("Meldende Stelle"));
    LBau->setText(t("Bau"));
    LStOrt->setText(t("Störungsort"));
    LStArt->setText(t("Störungsart"));
    fvdnrelevanttxtLabel->setText(t("FNN-relevant"));
    fvdnrelevanttxtLabel->setToolTip(t("Diese Störung wird zur VDN Statistik gemeldet"));
    fplausizusatzpruef->setText(t("Plausibilitätsprüfung Ein/Aus"));
    fredauswahllisteLabel->setText(t("Reduzierte Auswahllisten"));

    fnetzbetrtxtLabel->setText(t("Netzbetreiber"));
    fnetzbetrnrLabel->setText(t("Nummer"));
    fnetzbetrNameLabel->setText(t("Langtext"));
    fnetztxtLabel->setText(t("Netz"));
    fnetznmrLabel->setText(t("Netz-Nr_N"));
    fnetznameLabel->setText(t("Netz-Name"));
    fberichtjahrtxtLabel->setText(t("Berichtsjahr"));
    fberichtjahrLabel->setText(t("2003"));
    fspgsgpetxtLabel->setText(t("Spgs.gruppe"));
    fspgsgpetxtLabel->setToolTip(t("Spannungsgruppe"));
    fstoernmrLabel->setText(t("Störungsnr."));
    fstoernmrtLabel->setText(t("1110200351735153720-W"));
    netzarttxtLabel->setText(t("Netzart"));
    fstoeridtxtLabel->setText(t("Datenbank-ID"));
    fstoeridtLabel->setText(t("ID10"));
    fsternpkttxtLabel->setText(t("Sternpunktb."));
    fnetzbereichLabel->setText(t("Netzbereich"));
    feserftxtLabel->setText(t("ES-Erfassung"));

    fUWButton->setText(t("Umspannwerk"));
    lineEditkeyUW->setToolTip(t("Schlüssel"));
    lineEditUW->setToolTip(t("Text zum Schlüssel"));
    fleitungButton->setText(t("Leitung/Umspannung"));
    lineEditkeyleitung->setToolTip(t("Schlüssel"));
    lineEditleitung->setToolTip(t("Sternpunktbehandlung"));

    // The layout names listed in this text are the object names given in baue_form, so a layout
    // renamed there has to be changed here too.
    fdummytextEdit->setHtml(
        t("<p><span style=\"color:#ff0000;\">Beachte fest definierte Layout-Namen:</span></p>"
          "<p>Netz:\t\tlayout_netz<br/>Umspannwerk:\t\tlayout_umspann<br/>"
          "oberer Kasten alles:\tlayout_sperre<br/>Kasten Netzleitstelle:\tlayout_top<br/>"
          "Prüfstatus:\t\tlayout_led</p><p>Stand 12.03.2013</p>"));
    // The index is looked up instead of assumed to be 0, so the title reaches the right tab even
    // when other pages stand before it.
    ftabWidget->setTabText(ftabWidget->indexOf(dummyPage), t("dummyPage"));
}
