/*
 * Builds the widget tree of the settings dialog and supplies its visible texts. setupUi creates
 * the controls once, gives them object names, ranges and starting values, and hangs them into
 * nested grids and tab pages; it then calls retranslateUi, which fills in titles, labels, tooltips
 * and keys through Qt's translation lookup. The split matters because retranslateUi can run again
 * on the finished dialog without touching what the user has entered, but it dereferences the
 * widgets and so needs setupUi first. A small helper gives one button several alternative keys and
 * clears its own earlier ones on a repeat call. Apart from that click hookup, no settings are
 * read, stored or interpreted here.
 */
#include "foundation/einstellungen/einstellungsform.h"

#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/textplatz.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QSpacerItem>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QVariant>

namespace {

// A button holds one key sequence; "Alt+O, Ctrl+S" means either key, not the
// chord of both. Further keys become window shortcuts that click the button.
void setze_tasten(QPushButton* knopf, QWidget* fenster, const QString& tasten)
{
    // The marker is derived from the button's object name, so the name must be set before this
    // call and be unique in the window. For buttonOk it is "buttonOk_taste_", and the extra
    // shortcuts are later named "buttonOk_taste_1", "buttonOk_taste_2" and so on. Two buttons
    // sharing a name would delete each other's extra keys.
    const QString praefix = knopf->objectName() + QStringLiteral("_taste_");
    // Clearing out the shortcuts of an earlier call comes first, because retranslateUi may run
    // more than once. Two shortcuts with the same key in one window are ambiguous to Qt, which
    // then emits activatedAmbiguously instead of activated, and the key would stop clicking the
    // button. findChildren returns its own list, so deleting children inside the loop doesn't
    // disturb the iteration.
    for (QShortcut* alt : fenster->findChildren<QShortcut*>()) {
        // The prefix test spares shortcuts that belong to other buttons or were made elsewhere in
        // the window. Deleting a child object also takes it out of its parent's child list, so no
        // dangling entry is left behind.
        if (alt->objectName().startsWith(praefix)) delete alt;
    }
    // Qt parses a comma separated text into one sequence of at most four keys. "Alt+O, Ctrl+S"
    // yields count() 2, with Alt+O at index 0 and Ctrl+S at index 1; the code below takes that
    // sequence apart again.
    const QKeySequence folge(tasten);
    // An empty text, for example from a translation without keys, leaves the button with no
    // shortcut at all. The extra shortcuts are already gone by now because the loop above ran
    // first, so this early exit doesn't leave old keys active. It also protects the access to
    // index 0 below.
    if (folge.isEmpty()) {
        knopf->setShortcut(QKeySequence());
        return;
    }
    // setShortcut replaces whatever the button had, including the mnemonic that setText derived
    // from an ampersand. That is why the caller sets the text first and the keys afterwards; in
    // the opposite order setText would overwrite this key.
    knopf->setShortcut(QKeySequence(folge[0]));
    // Counting starts at 1 because key 0 already sits on the button. With the four key limit of a
    // sequence this makes at most three extra shortcuts; a text with a single key skips the loop.
    for (int i = 1; i < folge.count(); ++i) {
        // The window as parent does two jobs: it owns the shortcut, so no separate cleanup is
        // needed when the dialog is destroyed, and it sets the scope, since a QShortcut by default
        // reacts while its parent's window is active. The focus can therefore be in any control of
        // the dialog.
        auto* kurz = new QShortcut(QKeySequence(folge[i]), fenster);
        // Without this name the cleanup loop could not recognise the shortcut on the next call,
        // and the keys would pile up with each retranslation.
        kurz->setObjectName(praefix + QString::number(i));
        // Going through click() makes the extra key behave like a press of the button: connected
        // slots run through the usual clicked signal, and a disabled button ignores it. The
        // connection ends by itself when either the shortcut or the button is destroyed.
        QObject::connect(kurz, &QShortcut::activated, knopf, &QAbstractButton::click);
    }
}

} // namespace

// Must run once on a dialog that has no layout yet, since it installs its own. Objects are created
// from the outside in, each with its later container as parent, so the dialog ends up owning the
// widgets and the pointers in this class are mere references. The pages are the exception: they
// start without a parent and are adopted by addTab. The closing steps, from tab order to
// connectSlotsByName, depend on the complete tree and have to stay at the end.
void Ui_einstellungen::setupUi(QDialog* einstellungen)
{
    // A name chosen beforehand by the caller is kept, for instance one set for a derived dialog.
    // The texts don't depend on it, because retranslateUi passes the literal context
    // "einstellungen" and not the object name.
    if (einstellungen->objectName().isEmpty())
        einstellungen->setObjectName(QStringLiteral("einstellungen"));
    // This is only the opening size. The layout may still enlarge the window if the contents need
    // more, and the user can change it through the window frame or the size grip switched on
    // below.
    einstellungen->resize(1054, 992);
    einstellungen->setSizePolicy(QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding));
    einstellungen->setSizeGripEnabled(true);

    // Passing the dialog to the constructor makes this its top level layout. The grid has two
    // rows: row 0 holds the tab widget across columns 0 to 2, and row 1 holds Help, a stretching
    // spacer and Ok in one column each.
    gridLayout = new QGridLayout(einstellungen);
    gridLayout->setSpacing(6);
    gridLayout->setContentsMargins(11, 11, 11, 11);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));

    // Its parent is the dialog from the start, but it is placed in the grid only near the end,
    // after its pages have been added. The order in which addTab is called fixes the page indexes:
    // allgw 0, tabexport 1, ImportPage 2 and MiscPage 3. The setCurrentIndex call at the end
    // relies on these numbers.
    tabWidget = new QTabWidget(einstellungen);
    tabWidget->setObjectName(QStringLiteral("tabWidget"));
    tabWidget->setSizePolicy(QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding));

    // allgw
    allgw = new QWidget();
    // The page is left without layout or controls here. Code that puts something on it has to
    // install a layout itself, and can do so without colliding with one from this method.
    allgw->setObjectName(QStringLiteral("allgw"));
    // addTab takes over the parentless page, so from here on the tab widget owns it. The title
    // stays empty until retranslateUi looks the page up and names it; the same pattern holds for
    // the other pages of both tab widgets.
    tabWidget->addTab(allgw, QString());

    // tabexport
    tabexport = new QWidget();
    tabexport->setObjectName(QStringLiteral("tabexport"));
    // Spacing 6 and margins 11 are set explicitly on this and the other page and group layouts, so
    // the distances don't follow the defaults of the current widget style. The layout's object
    // name has no visible effect but lets the layout be found by name.
    gridLayout_tabexport = new QGridLayout(tabexport);
    gridLayout_tabexport->setSpacing(6);
    gridLayout_tabexport->setContentsMargins(11, 11, 11, 11);
    gridLayout_tabexport->setObjectName(QStringLiteral("gridLayout_tabexport"));
    // This outer frame holds four smaller group boxes stacked in rows 0 to 3, one per CSV option.
    // It contains no radio buttons of its own.
    groupBox18 = new QGroupBox(tabexport);
    groupBox18->setObjectName(QStringLiteral("groupBox18"));
    gridLayout_groupBox18 = new QGridLayout(groupBox18);
    gridLayout_groupBox18->setSpacing(6);
    gridLayout_groupBox18->setContentsMargins(11, 11, 11, 11);
    gridLayout_groupBox18->setObjectName(QStringLiteral("gridLayout_groupBox18"));
    // The inner box is more than decoration. Radio buttons exclude each other among siblings with
    // the same parent, so each question needs its own parent widget. If the buttons of two boxes
    // were parented to groupBox18 directly, choosing a decimal character would clear the chosen
    // separator.
    buttonCSV_SEP = new QGroupBox(groupBox18);
    buttonCSV_SEP->setObjectName(QStringLiteral("buttonCSV_SEP"));
    gridLayout_buttonCSV_SEP = new QGridLayout(buttonCSV_SEP);
    gridLayout_buttonCSV_SEP->setSpacing(6);
    gridLayout_buttonCSV_SEP->setContentsMargins(11, 11, 11, 11);
    gridLayout_buttonCSV_SEP->setObjectName(QStringLiteral("gridLayout_buttonCSV_SEP"));
    // Neither button of this pair is checked here, so the group shows no choice until code or the
    // user sets one. After that, exclusivity keeps exactly one of them selected. The other three
    // CSV groups and the Excel group start in the same state.
    radioCSV_SEP1 = new QRadioButton(buttonCSV_SEP);
    radioCSV_SEP1->setObjectName(QStringLiteral("radioCSV_SEP1"));
    // Preferred width with fixed height keeps the button at its natural height when the page
    // grows. The surplus height then goes to items that can stretch, here the spacer in the last
    // row of the page.
    radioCSV_SEP1->setSizePolicy(QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed));
    gridLayout_buttonCSV_SEP->addWidget(radioCSV_SEP1, 0, 0, 1, 1);

    radioCSV_SEP2 = new QRadioButton(buttonCSV_SEP);
    radioCSV_SEP2->setObjectName(QStringLiteral("radioCSV_SEP2"));
    radioCSV_SEP2->setSizePolicy(QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed));
    gridLayout_buttonCSV_SEP->addWidget(radioCSV_SEP2, 1, 0, 1, 1);

    gridLayout_groupBox18->addWidget(buttonCSV_SEP, 0, 0, 1, 1);

    buttonCSV_DZ = new QGroupBox(groupBox18);
    buttonCSV_DZ->setObjectName(QStringLiteral("buttonCSV_DZ"));
    gridLayout_buttonCSV_DZ = new QGridLayout(buttonCSV_DZ);
    gridLayout_buttonCSV_DZ->setSpacing(6);
    gridLayout_buttonCSV_DZ->setContentsMargins(11, 11, 11, 11);
    gridLayout_buttonCSV_DZ->setObjectName(QStringLiteral("gridLayout_buttonCSV_DZ"));
    // Decimal character choice, with its own parent and therefore independent of the separator
    // above. Button 1 stands for the point and button 2 for the comma according to retranslateUi;
    // the order in the grid matches the number in the name.
    radioCSV_DZ1 = new QRadioButton(buttonCSV_DZ);
    radioCSV_DZ1->setObjectName(QStringLiteral("radioCSV_DZ1"));
    radioCSV_DZ1->setSizePolicy(QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed));
    gridLayout_buttonCSV_DZ->addWidget(radioCSV_DZ1, 0, 0, 1, 1);

    radioCSV_DZ2 = new QRadioButton(buttonCSV_DZ);
    radioCSV_DZ2->setObjectName(QStringLiteral("radioCSV_DZ2"));
    radioCSV_DZ2->setSizePolicy(QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed));
    gridLayout_buttonCSV_DZ->addWidget(radioCSV_DZ2, 1, 0, 1, 1);

    gridLayout_groupBox18->addWidget(buttonCSV_DZ, 1, 0, 1, 1);

    buttonCSV_AUFL = new QGroupBox(groupBox18);
    buttonCSV_AUFL->setObjectName(QStringLiteral("buttonCSV_AUFL"));
    gridLayout_buttonCSV_AUFL = new QGridLayout(buttonCSV_AUFL);
    gridLayout_buttonCSV_AUFL->setSpacing(6);
    gridLayout_buttonCSV_AUFL->setContentsMargins(11, 11, 11, 11);
    gridLayout_buttonCSV_AUFL->setObjectName(QStringLiteral("gridLayout_buttonCSV_AUFL"));
    // In this pair and the next one, button 1 means yes and button 2 means no. Several groups on
    // the last page put the no answer first, so a mapping from button position to stored value
    // can't be copied from one group to the other without checking.
    radioCSV_AUFL1 = new QRadioButton(buttonCSV_AUFL);
    radioCSV_AUFL1->setObjectName(QStringLiteral("radioCSV_AUFL1"));
    radioCSV_AUFL1->setSizePolicy(QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed));
    gridLayout_buttonCSV_AUFL->addWidget(radioCSV_AUFL1, 0, 0, 1, 1);

    radioCSV_AUFL2 = new QRadioButton(buttonCSV_AUFL);
    radioCSV_AUFL2->setObjectName(QStringLiteral("radioCSV_AUFL2"));
    radioCSV_AUFL2->setSizePolicy(QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed));
    gridLayout_buttonCSV_AUFL->addWidget(radioCSV_AUFL2, 1, 0, 1, 1);

    gridLayout_groupBox18->addWidget(buttonCSV_AUFL, 2, 0, 1, 1);

    buttonCSV_VU3Min = new QGroupBox(groupBox18);
    buttonCSV_VU3Min->setObjectName(QStringLiteral("buttonCSV_VU3Min"));
    gridLayout_buttonCSV_VU3Min = new QGridLayout(buttonCSV_VU3Min);
    gridLayout_buttonCSV_VU3Min->setSpacing(6);
    gridLayout_buttonCSV_VU3Min->setContentsMargins(11, 11, 11, 11);
    gridLayout_buttonCSV_VU3Min->setObjectName(QStringLiteral("gridLayout_buttonCSV_VU3Min"));
    // These two buttons carry their explanation inside their own text, unlike the Excel and import
    // groups, which place it in a separate label. They are also left out of the explicit tab order
    // at the end of the method and keep the position that results from the creation order.
    radioCSV_VU3Min1 = new QRadioButton(buttonCSV_VU3Min);
    radioCSV_VU3Min1->setObjectName(QStringLiteral("radioCSV_VU3Min1"));
    radioCSV_VU3Min1->setSizePolicy(QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed));
    gridLayout_buttonCSV_VU3Min->addWidget(radioCSV_VU3Min1, 0, 0, 1, 1);

    radioCSV_VU3Min2 = new QRadioButton(buttonCSV_VU3Min);
    radioCSV_VU3Min2->setObjectName(QStringLiteral("radioCSV_VU3Min2"));
    radioCSV_VU3Min2->setSizePolicy(QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed));
    gridLayout_buttonCSV_VU3Min->addWidget(radioCSV_VU3Min2, 1, 0, 1, 1);

    gridLayout_groupBox18->addWidget(buttonCSV_VU3Min, 3, 0, 1, 1);

    gridLayout_tabexport->addWidget(groupBox18, 0, 0, 1, 1);

    groupBox22 = new QGroupBox(tabexport);
    groupBox22->setObjectName(QStringLiteral("groupBox22"));
    gridLayout_groupBox22 = new QGridLayout(groupBox22);
    gridLayout_groupBox22->setSpacing(6);
    gridLayout_groupBox22->setContentsMargins(11, 11, 11, 11);
    gridLayout_groupBox22->setObjectName(QStringLiteral("gridLayout_groupBox22"));
    buttonExcelZeilenumbruch = new QGroupBox(groupBox22);
    buttonExcelZeilenumbruch->setObjectName(QStringLiteral("buttonExcelZeilenumbruch"));
    gridLayout_buttonExcelZeilenumbruch = new QGridLayout(buttonExcelZeilenumbruch);
    gridLayout_buttonExcelZeilenumbruch->setSpacing(6);
    gridLayout_buttonExcelZeilenumbruch->setContentsMargins(11, 11, 11, 11);
    gridLayout_buttonExcelZeilenumbruch->setObjectName(QStringLiteral("gridLayout_buttonExcelZeilenumbruch"));
    radio_Umbruch1 = new QRadioButton(buttonExcelZeilenumbruch);
    radio_Umbruch1->setObjectName(QStringLiteral("radio_Umbruch1"));
    // The cap of 70 pixels keeps the yes and no buttons in a narrow first column, so that the
    // explanations in column 1 line up under each other. A longer button text would need a larger
    // limit.
    radio_Umbruch1->setMaximumWidth(70);
    radio_Umbruch1->setSizePolicy(QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed));
    gridLayout_buttonExcelZeilenumbruch->addWidget(radio_Umbruch1, 0, 0, 1, 1);

    // The explanation is a plain label without a buddy, so clicking it doesn't select the radio
    // button beside it. The clickable part is the short text of the button itself.
    textLabel1_2_2 = new QLabel(buttonExcelZeilenumbruch);
    textLabel1_2_2->setObjectName(QStringLiteral("textLabel1_2_2"));
    textLabel1_2_2->setWordWrap(false);
    gridLayout_buttonExcelZeilenumbruch->addWidget(textLabel1_2_2, 0, 1, 1, 1);

    radio_Umbruch2 = new QRadioButton(buttonExcelZeilenumbruch);
    radio_Umbruch2->setObjectName(QStringLiteral("radio_Umbruch2"));
    radio_Umbruch2->setMaximumWidth(70);
    radio_Umbruch2->setSizePolicy(QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed));
    gridLayout_buttonExcelZeilenumbruch->addWidget(radio_Umbruch2, 1, 0, 1, 1);

    textLabel1_2 = new QLabel(buttonExcelZeilenumbruch);
    textLabel1_2->setObjectName(QStringLiteral("textLabel1_2"));
    textLabel1_2->setWordWrap(false);
    gridLayout_buttonExcelZeilenumbruch->addWidget(textLabel1_2, 1, 1, 1, 1);

    gridLayout_groupBox22->addWidget(buttonExcelZeilenumbruch, 0, 0, 1, 1);

    gridLayout_tabexport->addWidget(groupBox22, 1, 0, 1, 1);

    // Takes the spare height of the page: its vertical policy is Expanding, so the two group boxes
    // in rows 0 and 1 stay together at the top instead of being pulled apart. A spacer is no
    // widget; the layout that receives it through addItem owns and deletes it.
    spacer_1 = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
    gridLayout_tabexport->addItem(spacer_1, 2, 0, 1, 1);
    tabWidget->addTab(tabexport, QString());

    // ImportPage
    ImportPage = new QWidget();
    ImportPage->setObjectName(QStringLiteral("ImportPage"));
    gridLayout_ImportPage = new QGridLayout(ImportPage);
    gridLayout_ImportPage->setSpacing(6);
    gridLayout_ImportPage->setContentsMargins(11, 11, 11, 11);
    gridLayout_ImportPage->setObjectName(QStringLiteral("gridLayout_ImportPage"));
    // The Import page uses a grid of two columns. This box and the one for faults share row 0,
    // while the boxes below span both columns. The three buttons here are as many as the values 0
    // to 2 of the network import mode described in the header.
    group_netze = new QGroupBox(ImportPage);
    group_netze->setObjectName(QStringLiteral("group_netze"));
    gridLayout_group_netze = new QGridLayout(group_netze);
    gridLayout_group_netze->setSpacing(6);
    gridLayout_group_netze->setContentsMargins(11, 11, 11, 11);
    gridLayout_group_netze->setObjectName(QStringLiteral("gridLayout_group_netze"));
    radioNETZ_1 = new QRadioButton(group_netze);
    radioNETZ_1->setObjectName(QStringLiteral("radioNETZ_1"));
    // A preset so that the group already has a valid answer before any settings are shown. It is
    // the most cautious option, the one that skips a network that already exists and reports it;
    // checking another button later clears this one automatically.
    radioNETZ_1->setChecked(true);
    radioNETZ_1->setSizePolicy(QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed));
    gridLayout_group_netze->addWidget(radioNETZ_1, 0, 0, 1, 1);

    radioNETZ_2 = new QRadioButton(group_netze);
    radioNETZ_2->setObjectName(QStringLiteral("radioNETZ_2"));
    radioNETZ_2->setSizePolicy(QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed));
    gridLayout_group_netze->addWidget(radioNETZ_2, 1, 0, 1, 1);

    radioNETZ_3 = new QRadioButton(group_netze);
    radioNETZ_3->setObjectName(QStringLiteral("radioNETZ_3"));
    radioNETZ_3->setSizePolicy(QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed));
    gridLayout_group_netze->addWidget(radioNETZ_3, 2, 0, 1, 1);

    gridLayout_ImportPage->addWidget(group_netze, 0, 0, 1, 1);

    // This box gets no layout; its buttons are placed by hand in pixel coordinates relative to the
    // box.
    group_stoerungen = new QGroupBox(ImportPage);
    group_stoerungen->setObjectName(QStringLiteral("group_stoerungen"));
    // Without a layout the box can't derive its height from its children, so the minimum has to be
    // given. It fits the lowest button exactly: radioSTOE_6 starts at 160 and is 20 high, which
    // ends at 180. Whoever adds or moves a button must raise this number along with it.
    group_stoerungen->setMinimumHeight(180);
    radioSTOE_1 = new QRadioButton(group_stoerungen);
    radioSTOE_1->setObjectName(QStringLiteral("radioSTOE_1"));
    // Same idea as for the networks: one answer is preset, and it is the one that leaves the
    // existing fault alone. The later calls on the other five buttons don't check anything, so
    // this preset survives until settings or the user change it.
    radioSTOE_1->setChecked(true);
    radioSTOE_1->setSizePolicy(QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed));
    // The arguments are x, y, width and height. The first five buttons follow a step of 27 pixels:
    // 28, 55, 82, 109 and 136. Since no layout manages them, these rectangles decide position and
    // size, and the size policy set on the line before plays no part in it.
    radioSTOE_1->setGeometry(QRect(12, 28, 231, 20));

    radioSTOE_2 = new QRadioButton(group_stoerungen);
    radioSTOE_2->setObjectName(QStringLiteral("radioSTOE_2"));
    radioSTOE_2->setSizePolicy(QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed));
    radioSTOE_2->setGeometry(QRect(12, 55, 215, 20));

    radioSTOE_3 = new QRadioButton(group_stoerungen);
    radioSTOE_3->setObjectName(QStringLiteral("radioSTOE_3"));
    radioSTOE_3->setSizePolicy(QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed));
    radioSTOE_3->setGeometry(QRect(12, 82, 182, 20));

    radioSTOE_4 = new QRadioButton(group_stoerungen);
    radioSTOE_4->setObjectName(QStringLiteral("radioSTOE_4"));
    radioSTOE_4->setSizePolicy(QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed));
    radioSTOE_4->setGeometry(QRect(12, 109, 175, 20));

    radioSTOE_5 = new QRadioButton(group_stoerungen);
    radioSTOE_5->setObjectName(QStringLiteral("radioSTOE_5"));
    radioSTOE_5->setSizePolicy(QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed));
    radioSTOE_5->setGeometry(QRect(12, 136, 139, 20));

    radioSTOE_6 = new QRadioButton(group_stoerungen);
    radioSTOE_6->setObjectName(QStringLiteral("radioSTOE_6"));
    radioSTOE_6->setSizePolicy(QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed));
    // The step from the fifth button is 24 instead of 27 pixels, since 136 plus 27 would give 163
    // and the button would end at 183, below the minimum height of 180 set for the box.
    radioSTOE_6->setGeometry(QRect(12, 160, 281, 20));

    gridLayout_ImportPage->addWidget(group_stoerungen, 0, 1, 1, 1);

    // Spans both columns in row 1, as do the boxes after it. Its minimum height of 70 comes on top
    // of what its layout asks for; the larger of the needs wins.
    group_stoerungen_2 = new QGroupBox(ImportPage);
    group_stoerungen_2->setObjectName(QStringLiteral("group_stoerungen_2"));
    group_stoerungen_2->setMinimumHeight(70);
    gridLayout_group_stoerungen_2 = new QGridLayout(group_stoerungen_2);
    gridLayout_group_stoerungen_2->setSpacing(6);
    gridLayout_group_stoerungen_2->setContentsMargins(11, 11, 11, 11);
    gridLayout_group_stoerungen_2->setObjectName(QStringLiteral("gridLayout_group_stoerungen_2"));
    radio_letzteAenderung_ja = new QRadioButton(group_stoerungen_2);
    radio_letzteAenderung_ja->setObjectName(QStringLiteral("radio_letzteAenderung_ja"));
    radio_letzteAenderung_ja->setMaximumWidth(70);
    // Yes is preset, so by default the date and editor of the last change are shown as taken over
    // from the imported data. The no button below stands for the current date and the current user
    // instead, as its label says.
    radio_letzteAenderung_ja->setChecked(true);
    radio_letzteAenderung_ja->setSizePolicy(QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed));
    gridLayout_group_stoerungen_2->addWidget(radio_letzteAenderung_ja, 0, 0, 1, 1);

    textLabel1_2_2_2 = new QLabel(group_stoerungen_2);
    textLabel1_2_2_2->setObjectName(QStringLiteral("textLabel1_2_2_2"));
    textLabel1_2_2_2->setWordWrap(false);
    gridLayout_group_stoerungen_2->addWidget(textLabel1_2_2_2, 0, 1, 1, 1);

    radio_letzteAenderung_nein = new QRadioButton(group_stoerungen_2);
    radio_letzteAenderung_nein->setObjectName(QStringLiteral("radio_letzteAenderung_nein"));
    radio_letzteAenderung_nein->setMaximumWidth(70);
    radio_letzteAenderung_nein->setSizePolicy(QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed));
    gridLayout_group_stoerungen_2->addWidget(radio_letzteAenderung_nein, 1, 0, 1, 1);

    textLabel1_2_3 = new QLabel(group_stoerungen_2);
    textLabel1_2_3->setObjectName(QStringLiteral("textLabel1_2_3"));
    textLabel1_2_3->setWordWrap(false);
    gridLayout_group_stoerungen_2->addWidget(textLabel1_2_3, 1, 1, 1, 1);

    gridLayout_ImportPage->addWidget(group_stoerungen_2, 1, 0, 1, 2);

    group_stoerungen_3 = new QGroupBox(ImportPage);
    group_stoerungen_3->setObjectName(QStringLiteral("group_stoerungen_3"));
    // Columns of this grid: 0 the yes and no buttons, 1 their explanations, 2 a stretching gap, 3
    // the caption of the limit, 4 the limit itself and 5 another gap. Limit and caption sit in row
    // 0 because they belong to the yes answer.
    gridLayout_group_stoerungen_3 = new QGridLayout(group_stoerungen_3);
    gridLayout_group_stoerungen_3->setSpacing(6);
    gridLayout_group_stoerungen_3->setContentsMargins(11, 11, 11, 11);
    gridLayout_group_stoerungen_3->setObjectName(QStringLiteral("gridLayout_group_stoerungen_3"));
    radio_VUGrenze_ja = new QRadioButton(group_stoerungen_3);
    radio_VUGrenze_ja->setObjectName(QStringLiteral("radio_VUGrenze_ja"));
    radio_VUGrenze_ja->setMaximumWidth(70);
    radio_VUGrenze_ja->setSizePolicy(QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed));
    gridLayout_group_stoerungen_3->addWidget(radio_VUGrenze_ja, 0, 0, 1, 1);

    textVUGrenze_ja = new QLabel(group_stoerungen_3);
    textVUGrenze_ja->setObjectName(QStringLiteral("textVUGrenze_ja"));
    textVUGrenze_ja->setWordWrap(false);
    gridLayout_group_stoerungen_3->addWidget(textVUGrenze_ja, 0, 1, 1, 1);

    textVUGrenze = new QLabel(group_stoerungen_3);
    textVUGrenze->setObjectName(QStringLiteral("textVUGrenze"));
    textVUGrenze->setWordWrap(false);
    gridLayout_group_stoerungen_3->addWidget(textVUGrenze, 0, 3, 1, 1);

    spinVUGrenze = new QSpinBox(group_stoerungen_3);
    spinVUGrenze->setObjectName(QStringLiteral("spinVUGrenze"));
    spinVUGrenze->setMaximumWidth(40);
    // The range is a rule for values set by code too: setValue clamps, so a stored 75 would be
    // shown as 59 and a negative number as 0. The caption set in retranslateUi gives the unit as
    // seconds, so the limit stays below one minute.
    spinVUGrenze->setRange(0, 59);
    spinVUGrenze->setValue(10);
    gridLayout_group_stoerungen_3->addWidget(spinVUGrenze, 0, 4, 1, 1);

    radio_VUGrenze_nein = new QRadioButton(group_stoerungen_3);
    radio_VUGrenze_nein->setObjectName(QStringLiteral("radio_VUGrenze_nein"));
    radio_VUGrenze_nein->setMaximumWidth(70);
    // The preset is no, so the 10 in the spin box has no meaning until yes is chosen. Nothing here
    // disables the spin box while no is selected; the number can be edited in either state.
    radio_VUGrenze_nein->setChecked(true);
    radio_VUGrenze_nein->setSizePolicy(QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed));
    gridLayout_group_stoerungen_3->addWidget(radio_VUGrenze_nein, 1, 0, 1, 1);

    textVUGrenze_nein = new QLabel(group_stoerungen_3);
    textVUGrenze_nein->setObjectName(QStringLiteral("textVUGrenze_nein"));
    textVUGrenze_nein->setWordWrap(false);
    gridLayout_group_stoerungen_3->addWidget(textVUGrenze_nein, 1, 1, 1, 1);

    // Both gaps of this group span rows 0 and 1, so one item covers the two lines. Being
    // horizontally Expanding, the one in column 2 and the one in column 5 share the spare width
    // and keep the limit roughly between them.
    spacer_2 = new QSpacerItem(21, 50, QSizePolicy::Expanding, QSizePolicy::Minimum);
    gridLayout_group_stoerungen_3->addItem(spacer_2, 0, 2, 2, 1);
    spacer_3 = new QSpacerItem(101, 51, QSizePolicy::Expanding, QSizePolicy::Minimum);
    gridLayout_group_stoerungen_3->addItem(spacer_3, 0, 5, 2, 1);
    gridLayout_ImportPage->addWidget(group_stoerungen_3, 2, 0, 1, 2);

    // Five rows of the same build follow: caption in column 0, path field in column 1, and a
    // narrow button for choosing a file in column 2. The row number is the only layout value that
    // changes from one sector to the next, so a new sector is added by copying a block and raising
    // it.
    groupKonfigdateien = new QGroupBox(ImportPage);
    groupKonfigdateien->setObjectName(QStringLiteral("groupKonfigdateien"));
    gridLayout_groupKonfigdateien = new QGridLayout(groupKonfigdateien);
    gridLayout_groupKonfigdateien->setSpacing(6);
    gridLayout_groupKonfigdateien->setContentsMargins(11, 11, 11, 11);
    gridLayout_groupKonfigdateien->setObjectName(QStringLiteral("gridLayout_groupKonfigdateien"));
    lKonfigZevav = new QLabel(groupKonfigdateien);
    lKonfigZevav->setObjectName(QStringLiteral("lKonfigZevav"));
    lKonfigZevav->setSizePolicy(QSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed));
    // Fixed policy with a minimum of 50 pixels gives short captions such as "Gas" a common
    // smallest width, so the path fields start at the same place. Longer captions widen the column
    // for the whole group.
    lKonfigZevav->setMinimumWidth(50);
    lKonfigZevav->setWordWrap(false);
    gridLayout_groupKonfigdateien->addWidget(lKonfigZevav, 0, 0, 1, 1);

    eKonfigZevav = new QLineEdit(groupKonfigdateien);
    eKonfigZevav->setObjectName(QStringLiteral("eKonfigZevav"));
    // QLineEdit enforces this for code as well as for typing: setText cuts a longer string to 256
    // characters. A path beyond that length can't be held by the field.
    eKonfigZevav->setMaxLength(256);
    gridLayout_groupKonfigdateien->addWidget(eKonfigZevav, 0, 1, 1, 1);

    pushBrowserKonfigZevav = new QPushButton(groupKonfigdateien);
    pushBrowserKonfigZevav->setObjectName(QStringLiteral("pushBrowserKonfigZevav"));
    // Wide enough for the three dots that retranslateUi puts on it. The button has no behaviour
    // yet; a slot has to be connected explicitly, see the note on connectSlotsByName at the end of
    // the method.
    pushBrowserKonfigZevav->setMaximumWidth(30);
    pushBrowserKonfigZevav->setFlat(false);
    gridLayout_groupKonfigdateien->addWidget(pushBrowserKonfigZevav, 0, 2, 1, 1);

    lKonfigGas = new QLabel(groupKonfigdateien);
    lKonfigGas->setObjectName(QStringLiteral("lKonfigGas"));
    lKonfigGas->setSizePolicy(QSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed));
    lKonfigGas->setMinimumWidth(50);
    lKonfigGas->setWordWrap(false);
    gridLayout_groupKonfigdateien->addWidget(lKonfigGas, 1, 0, 1, 1);

    eKonfigGas = new QLineEdit(groupKonfigdateien);
    eKonfigGas->setObjectName(QStringLiteral("eKonfigGas"));
    eKonfigGas->setMaxLength(256);
    gridLayout_groupKonfigdateien->addWidget(eKonfigGas, 1, 1, 1, 1);

    pushBrowserKonfigGas = new QPushButton(groupKonfigdateien);
    pushBrowserKonfigGas->setObjectName(QStringLiteral("pushBrowserKonfigGas"));
    pushBrowserKonfigGas->setMaximumWidth(30);
    pushBrowserKonfigGas->setFlat(false);
    gridLayout_groupKonfigdateien->addWidget(pushBrowserKonfigGas, 1, 2, 1, 1);

    lKonfigWasser = new QLabel(groupKonfigdateien);
    lKonfigWasser->setObjectName(QStringLiteral("lKonfigWasser"));
    lKonfigWasser->setSizePolicy(QSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed));
    lKonfigWasser->setMinimumWidth(50);
    lKonfigWasser->setWordWrap(false);
    gridLayout_groupKonfigdateien->addWidget(lKonfigWasser, 2, 0, 1, 1);

    eKonfigWasser = new QLineEdit(groupKonfigdateien);
    eKonfigWasser->setObjectName(QStringLiteral("eKonfigWasser"));
    eKonfigWasser->setMaxLength(256);
    gridLayout_groupKonfigdateien->addWidget(eKonfigWasser, 2, 1, 1, 1);

    pushBrowserKonfigWasser = new QPushButton(groupKonfigdateien);
    pushBrowserKonfigWasser->setObjectName(QStringLiteral("pushBrowserKonfigWasser"));
    pushBrowserKonfigWasser->setMaximumWidth(30);
    pushBrowserKonfigWasser->setFlat(false);
    gridLayout_groupKonfigdateien->addWidget(pushBrowserKonfigWasser, 2, 2, 1, 1);

    // The short suffix appears again in the names of the edit field, the button and the slots
    // declared in the header. The caption the user sees comes from retranslateUi, so renaming the
    // sector on screen needs no change here.
    lKonfigFW = new QLabel(groupKonfigdateien);
    lKonfigFW->setObjectName(QStringLiteral("lKonfigFW"));
    lKonfigFW->setSizePolicy(QSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed));
    lKonfigFW->setMinimumWidth(50);
    lKonfigFW->setWordWrap(false);
    gridLayout_groupKonfigdateien->addWidget(lKonfigFW, 3, 0, 1, 1);

    eKonfigFW = new QLineEdit(groupKonfigdateien);
    eKonfigFW->setObjectName(QStringLiteral("eKonfigFW"));
    eKonfigFW->setMaxLength(256);
    gridLayout_groupKonfigdateien->addWidget(eKonfigFW, 3, 1, 1, 1);

    pushBrowserKonfigFW = new QPushButton(groupKonfigdateien);
    pushBrowserKonfigFW->setObjectName(QStringLiteral("pushBrowserKonfigFW"));
    pushBrowserKonfigFW->setMaximumWidth(30);
    pushBrowserKonfigFW->setFlat(false);
    gridLayout_groupKonfigdateien->addWidget(pushBrowserKonfigFW, 3, 2, 1, 1);

    lKonfigAW = new QLabel(groupKonfigdateien);
    lKonfigAW->setObjectName(QStringLiteral("lKonfigAW"));
    lKonfigAW->setSizePolicy(QSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed));
    lKonfigAW->setMinimumWidth(50);
    lKonfigAW->setWordWrap(false);
    gridLayout_groupKonfigdateien->addWidget(lKonfigAW, 4, 0, 1, 1);

    eKonfigAW = new QLineEdit(groupKonfigdateien);
    eKonfigAW->setObjectName(QStringLiteral("eKonfigAW"));
    eKonfigAW->setMaxLength(256);
    gridLayout_groupKonfigdateien->addWidget(eKonfigAW, 4, 1, 1, 1);

    pushBrowserKonfigAW = new QPushButton(groupKonfigdateien);
    pushBrowserKonfigAW->setObjectName(QStringLiteral("pushBrowserKonfigAW"));
    pushBrowserKonfigAW->setMaximumWidth(30);
    pushBrowserKonfigAW->setFlat(false);
    gridLayout_groupKonfigdateien->addWidget(pushBrowserKonfigAW, 4, 2, 1, 1);

    gridLayout_ImportPage->addWidget(groupKonfigdateien, 3, 0, 1, 2);

    // A separate box for the configuration file of the network import. Its controls repeat the
    // names of the first row above with the suffix _N; the suffix keeps object names distinct,
    // which matters for lookups by name, since findChild would otherwise return whichever match it
    // meets first.
    groupKonfigdateien_N = new QGroupBox(ImportPage);
    groupKonfigdateien_N->setObjectName(QStringLiteral("groupKonfigdateien_N"));
    gridLayout_groupKonfigdateien_N = new QGridLayout(groupKonfigdateien_N);
    gridLayout_groupKonfigdateien_N->setSpacing(6);
    gridLayout_groupKonfigdateien_N->setContentsMargins(11, 11, 11, 11);
    gridLayout_groupKonfigdateien_N->setObjectName(QStringLiteral("gridLayout_groupKonfigdateien_N"));
    lKonfigZevav_N = new QLabel(groupKonfigdateien_N);
    lKonfigZevav_N->setObjectName(QStringLiteral("lKonfigZevav_N"));
    lKonfigZevav_N->setSizePolicy(QSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed));
    lKonfigZevav_N->setMinimumWidth(50);
    lKonfigZevav_N->setWordWrap(false);
    gridLayout_groupKonfigdateien_N->addWidget(lKonfigZevav_N, 0, 0, 1, 1);

    eKonfigZevav_N = new QLineEdit(groupKonfigdateien_N);
    eKonfigZevav_N->setObjectName(QStringLiteral("eKonfigZevav_N"));
    eKonfigZevav_N->setMaxLength(256);
    gridLayout_groupKonfigdateien_N->addWidget(eKonfigZevav_N, 0, 1, 1, 1);

    pushBrowserKonfigZevav_N = new QPushButton(groupKonfigdateien_N);
    pushBrowserKonfigZevav_N->setObjectName(QStringLiteral("pushBrowserKonfigZevav_N"));
    pushBrowserKonfigZevav_N->setMaximumWidth(30);
    pushBrowserKonfigZevav_N->setFlat(false);
    gridLayout_groupKonfigdateien_N->addWidget(pushBrowserKonfigZevav_N, 0, 2, 1, 1);

    gridLayout_ImportPage->addWidget(groupKonfigdateien_N, 4, 0, 1, 2);

    // Row 5 absorbs the height that the groups above don't need, like the spacer on the Export
    // page. It must stay in the last row; a new group has to go before it and push its row number
    // up.
    spacer_4 = new QSpacerItem(20, 130, QSizePolicy::Minimum, QSizePolicy::Expanding);
    gridLayout_ImportPage->addItem(spacer_4, 5, 0, 1, 1);
    tabWidget->addTab(ImportPage, QString());

    // MiscPage
    MiscPage = new QWidget();
    MiscPage->setObjectName(QStringLiteral("MiscPage"));
    gridLayout_MiscPage = new QGridLayout(MiscPage);
    gridLayout_MiscPage->setSpacing(6);
    gridLayout_MiscPage->setContentsMargins(11, 11, 11, 11);
    gridLayout_MiscPage->setObjectName(QStringLiteral("gridLayout_MiscPage"));
    // A second tab widget nested in this page collects the small options. Its pages are numbered
    // on their own from 0 in the order of their addTab calls, from Auswertungen 0 to
    // tab_pruefgrenzen 17, which makes eighteen pages. Inserting a page in the middle shifts the
    // numbers behind it.
    tabVerschiedenes_1 = new QTabWidget(MiscPage);
    tabVerschiedenes_1->setObjectName(QStringLiteral("tabVerschiedenes_1"));
    // Maximum in the vertical direction means the inner tab widget may shrink but doesn't grow
    // beyond its size hint. Extra height of the page therefore goes to the rows below it and not
    // into mostly empty tab pages.
    tabVerschiedenes_1->setSizePolicy(QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum));
    // Auswertungen
    Auswertungen = new QWidget();
    Auswertungen->setObjectName(QStringLiteral("Auswertungen"));
    gridLayout_Auswertungen = new QGridLayout(Auswertungen);
    gridLayout_Auswertungen->setSpacing(6);
    gridLayout_Auswertungen->setContentsMargins(11, 11, 11, 11);
    gridLayout_Auswertungen->setObjectName(QStringLiteral("gridLayout_Auswertungen"));
    excelkonf = new QCheckBox(Auswertungen);
    excelkonf->setObjectName(QStringLiteral("excelkonf"));
    gridLayout_Auswertungen->addWidget(excelkonf, 0, 0, 1, 1);

    b_awseqspace = new QCheckBox(Auswertungen);
    b_awseqspace->setObjectName(QStringLiteral("b_awseqspace"));
    // Starts ticked, unlike the check box above it, so blanks are the preset for the table cells
    // that its text describes. As with the other presets, this is a starting state for the control
    // and not a stored setting.
    b_awseqspace->setChecked(true);
    gridLayout_Auswertungen->addWidget(b_awseqspace, 1, 0, 1, 1);

    spacer_5 = new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Expanding);
    gridLayout_Auswertungen->addItem(spacer_5, 2, 0, 1, 1);
    tabVerschiedenes_1->addTab(Auswertungen, QString());

    // Combobox
    Combobox = new QWidget();
    Combobox->setObjectName(QStringLiteral("Combobox"));
    gridLayout_Combobox = new QGridLayout(Combobox);
    // Two grids are nested on this page: the outer one has no spacing and thin margins of 3, the
    // inner one carries the contents with the usual spacing of 6 and no margins of its own.
    gridLayout_Combobox->setSpacing(0);
    gridLayout_Combobox->setContentsMargins(3, 3, 3, 3);
    gridLayout_Combobox->setObjectName(QStringLiteral("gridLayout_Combobox"));
    gridLayoutInnen_Combobox = new QGridLayout();
    gridLayoutInnen_Combobox->setSpacing(6);
    gridLayoutInnen_Combobox->setContentsMargins(0, 0, 0, 0);
    gridLayoutInnen_Combobox->setObjectName(QStringLiteral("gridLayoutInnen_Combobox"));
    // A layout made without a parent widget has no owner at first; adding it to the outer grid
    // gives it one. The controls below are parented to the page itself and not to the layout,
    // because a layout can't be the parent of a widget.
    gridLayout_Combobox->addLayout(gridLayoutInnen_Combobox, 0, 0, 1, 1);
    button_combobox = new QGroupBox(Combobox);
    button_combobox->setObjectName(QStringLiteral("button_combobox"));
    // QGroupBox declares no property of this name, so Qt keeps the value as a dynamic property of
    // the object. It can be read back with property("lineWidth") but doesn't change how the frame
    // is drawn. The numbered group boxes further down do the same.
    button_combobox->setProperty("lineWidth", QVariant(1));
    verticalLayout_button_combobox = new QVBoxLayout(button_combobox);
    verticalLayout_button_combobox->setSpacing(6);
    verticalLayout_button_combobox->setContentsMargins(11, 11, 11, 11);
    verticalLayout_button_combobox->setObjectName(QStringLiteral("verticalLayout_button_combobox"));
    radio_0 = new QRadioButton(button_combobox);
    radio_0->setObjectName(QStringLiteral("radio_0"));
    // The preset accepts the mouse wheel once the combo box has the focus. The three buttons run
    // from 0 to 2 in their names and stand for focus required, cursor over the box is enough, and
    // no reaction at all.
    radio_0->setChecked(true);
    radio_0->setSizePolicy(QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred));
    verticalLayout_button_combobox->addWidget(radio_0);

    radio_1 = new QRadioButton(button_combobox);
    radio_1->setObjectName(QStringLiteral("radio_1"));
    radio_1->setSizePolicy(QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred));
    verticalLayout_button_combobox->addWidget(radio_1);

    radio_2 = new QRadioButton(button_combobox);
    radio_2->setObjectName(QStringLiteral("radio_2"));
    radio_2->setSizePolicy(QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred));
    verticalLayout_button_combobox->addWidget(radio_2);

    // Spans three rows of the inner grid, beside the caption, the sample box and a spacer in
    // column 1. The spacer takes the rest of the height there, so caption and sample stay next to
    // each other at the top.
    gridLayoutInnen_Combobox->addWidget(button_combobox, 0, 0, 3, 1);

    comboLabel = new QLabel(Combobox);
    comboLabel->setObjectName(QStringLiteral("comboLabel"));
    comboLabel->setWordWrap(false);
    gridLayoutInnen_Combobox->addWidget(comboLabel, 0, 1, 1, 1);

    // A sample for trying out the wheel behaviour chosen on the left; its caption calls it an
    // example. It gets no entries in this method.
    comboBoxtest = new CComboBox(Combobox, CQString("comboBoxtest"));
    comboBoxtest->setObjectName(QStringLiteral("comboBoxtest"));
    // StrongFocus accepts the focus by Tab or by click but not by turning the wheel, in contrast
    // to WheelFocus. This fits the first wheel option, which asks for the focus beforehand: if the
    // wheel itself could fetch the focus, that condition would be met by the very movement it is
    // meant to hold back. The language box further down is set up the same way.
    comboBoxtest->setFocusPolicy(Qt::StrongFocus);
    gridLayoutInnen_Combobox->addWidget(comboBoxtest, 1, 1, 1, 1);

    spacer_6 = new QSpacerItem(20, 51, QSizePolicy::Minimum, QSizePolicy::Expanding);
    gridLayoutInnen_Combobox->addItem(spacer_6, 2, 1, 1, 1);
    tabVerschiedenes_1->addTab(Combobox, QString());

    // DatumTA
    DatumTA = new QWidget();
    DatumTA->setObjectName(QStringLiteral("DatumTA"));
    gridLayout_DatumTA = new QGridLayout(DatumTA);
    gridLayout_DatumTA->setSpacing(6);
    gridLayout_DatumTA->setContentsMargins(11, 11, 11, 11);
    gridLayout_DatumTA->setObjectName(QStringLiteral("gridLayout_DatumTA"));
    buttonverschiedenes1 = new QGroupBox(DatumTA);
    buttonverschiedenes1->setObjectName(QStringLiteral("buttonverschiedenes1"));
    buttonverschiedenes1->setProperty("lineWidth", QVariant(1));
    gridLayout_buttonverschiedenes1 = new QGridLayout(buttonverschiedenes1);
    gridLayout_buttonverschiedenes1->setSpacing(6);
    gridLayout_buttonverschiedenes1->setContentsMargins(11, 11, 11, 11);
    gridLayout_buttonverschiedenes1->setObjectName(QStringLiteral("gridLayout_buttonverschiedenes1"));
    // None of the three is preset. Their meanings, given in retranslateUi, are the current day,
    // the first of January of the current report year, and the day used last. The explicit tab
    // order later includes the first two of them.
    radioVTA1 = new QRadioButton(buttonverschiedenes1);
    radioVTA1->setObjectName(QStringLiteral("radioVTA1"));
    radioVTA1->setSizePolicy(QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred));
    gridLayout_buttonverschiedenes1->addWidget(radioVTA1, 0, 0, 1, 1);

    radioVTA2 = new QRadioButton(buttonverschiedenes1);
    radioVTA2->setObjectName(QStringLiteral("radioVTA2"));
    radioVTA2->setSizePolicy(QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred));
    gridLayout_buttonverschiedenes1->addWidget(radioVTA2, 1, 0, 1, 1);

    radioVTA3 = new QRadioButton(buttonverschiedenes1);
    radioVTA3->setObjectName(QStringLiteral("radioVTA3"));
    radioVTA3->setSizePolicy(QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred));
    gridLayout_buttonverschiedenes1->addWidget(radioVTA3, 2, 0, 1, 1);

    gridLayout_DatumTA->addWidget(buttonverschiedenes1, 0, 0, 1, 1);

    tabVerschiedenes_1->addTab(DatumTA, QString());

    // FormatZeit
    FormatZeit = new QWidget();
    FormatZeit->setObjectName(QStringLiteral("FormatZeit"));
    gridLayout_FormatZeit = new QGridLayout(FormatZeit);
    gridLayout_FormatZeit->setSpacing(6);
    gridLayout_FormatZeit->setContentsMargins(11, 11, 11, 11);
    gridLayout_FormatZeit->setObjectName(QStringLiteral("gridLayout_FormatZeit"));
    buttonverschiedenes4 = new QGroupBox(FormatZeit);
    buttonverschiedenes4->setObjectName(QStringLiteral("buttonverschiedenes4"));
    buttonverschiedenes4->setProperty("lineWidth", QVariant(1));
    gridLayout_buttonverschiedenes4 = new QGridLayout(buttonverschiedenes4);
    gridLayout_buttonverschiedenes4->setSpacing(6);
    gridLayout_buttonverschiedenes4->setContentsMargins(11, 11, 11, 11);
    gridLayout_buttonverschiedenes4->setObjectName(QStringLiteral("gridLayout_buttonverschiedenes4"));
    // Three steps of precision from top to bottom, with the coarsest preset. Going by the formats
    // in the button texts, a duration of one hour, thirty minutes and five seconds reads 1:30
    // under the first choice and 1:30:05 under the second.
    radioZD_ohne_s = new QRadioButton(buttonverschiedenes4);
    radioZD_ohne_s->setObjectName(QStringLiteral("radioZD_ohne_s"));
    radioZD_ohne_s->setChecked(true);
    radioZD_ohne_s->setSizePolicy(QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred));
    gridLayout_buttonverschiedenes4->addWidget(radioZD_ohne_s, 0, 0, 1, 1);

    radioZD_mit_s = new QRadioButton(buttonverschiedenes4);
    radioZD_mit_s->setObjectName(QStringLiteral("radioZD_mit_s"));
    radioZD_mit_s->setSizePolicy(QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred));
    gridLayout_buttonverschiedenes4->addWidget(radioZD_mit_s, 1, 0, 1, 1);

    // Unlike its two neighbours it gets no explicit size policy and keeps the default of
    // QRadioButton. Its text and tooltip restrict milliseconds to one kind of database, so this is
    // a choice that may not be available everywhere; in this method it is created visible and
    // enabled.
    radioZD_mit_ms = new QRadioButton(buttonverschiedenes4);
    radioZD_mit_ms->setObjectName(QStringLiteral("radioZD_mit_ms"));
    gridLayout_buttonverschiedenes4->addWidget(radioZD_mit_ms, 2, 0, 1, 1);

    gridLayout_FormatZeit->addWidget(buttonverschiedenes4, 0, 0, 1, 1);

    tabVerschiedenes_1->addTab(FormatZeit, QString());

    // TabPagevjahr
    TabPagevjahr = new QWidget();
    TabPagevjahr->setObjectName(QStringLiteral("TabPagevjahr"));
    gridLayout_TabPagevjahr = new QGridLayout(TabPagevjahr);
    gridLayout_TabPagevjahr->setSpacing(6);
    gridLayout_TabPagevjahr->setContentsMargins(11, 11, 11, 11);
    gridLayout_TabPagevjahr->setObjectName(QStringLiteral("gridLayout_TabPagevjahr"));
    buttonverschiedenes5 = new QGroupBox(TabPagevjahr);
    buttonverschiedenes5->setObjectName(QStringLiteral("buttonverschiedenes5"));
    buttonverschiedenes5->setProperty("lineWidth", QVariant(1));
    gridLayout_buttonverschiedenes5 = new QGridLayout(buttonverschiedenes5);
    gridLayout_buttonverschiedenes5->setSpacing(6);
    gridLayout_buttonverschiedenes5->setContentsMargins(11, 11, 11, 11);
    gridLayout_buttonverschiedenes5->setObjectName(QStringLiteral("gridLayout_buttonverschiedenes5"));
    // Choice between the most recent year and the year used last. Neither is checked yet, so
    // reading the group before the settings are shown would find no selection; the same goes for
    // the option pairs on the following pages.
    radioVJahr1 = new QRadioButton(buttonverschiedenes5);
    radioVJahr1->setObjectName(QStringLiteral("radioVJahr1"));
    radioVJahr1->setSizePolicy(QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred));
    gridLayout_buttonverschiedenes5->addWidget(radioVJahr1, 0, 0, 1, 1);

    radioVJahr2 = new QRadioButton(buttonverschiedenes5);
    radioVJahr2->setObjectName(QStringLiteral("radioVJahr2"));
    radioVJahr2->setSizePolicy(QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred));
    gridLayout_buttonverschiedenes5->addWidget(radioVJahr2, 1, 0, 1, 1);

    gridLayout_TabPagevjahr->addWidget(buttonverschiedenes5, 0, 0, 1, 1);

    tabVerschiedenes_1->addTab(TabPagevjahr, QString());

    // TabPagevclose
    TabPagevclose = new QWidget();
    TabPagevclose->setObjectName(QStringLiteral("TabPagevclose"));
    gridLayout_TabPagevclose = new QGridLayout(TabPagevclose);
    gridLayout_TabPagevclose->setSpacing(6);
    gridLayout_TabPagevclose->setContentsMargins(11, 11, 11, 11);
    gridLayout_TabPagevclose->setObjectName(QStringLiteral("gridLayout_TabPagevclose"));
    buttonverschiedenes6 = new QGroupBox(TabPagevclose);
    buttonverschiedenes6->setObjectName(QStringLiteral("buttonverschiedenes6"));
    buttonverschiedenes6->setProperty("lineWidth", QVariant(1));
    gridLayout_buttonverschiedenes6 = new QGridLayout(buttonverschiedenes6);
    gridLayout_buttonverschiedenes6->setSpacing(6);
    gridLayout_buttonverschiedenes6->setContentsMargins(11, 11, 11, 11);
    gridLayout_buttonverschiedenes6->setObjectName(QStringLiteral("gridLayout_buttonverschiedenes6"));
    // The first button says no and the second yes, the reverse of the CSV groups. The answer
    // decides about closing faults, so confusing the two would give or take a permission; the
    // mapping should be checked against the texts in retranslateUi.
    radioVBstoer1 = new QRadioButton(buttonverschiedenes6);
    radioVBstoer1->setObjectName(QStringLiteral("radioVBstoer1"));
    radioVBstoer1->setSizePolicy(QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred));
    gridLayout_buttonverschiedenes6->addWidget(radioVBstoer1, 0, 0, 1, 1);

    radioVBstoer2 = new QRadioButton(buttonverschiedenes6);
    radioVBstoer2->setObjectName(QStringLiteral("radioVBstoer2"));
    radioVBstoer2->setSizePolicy(QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred));
    gridLayout_buttonverschiedenes6->addWidget(radioVBstoer2, 1, 0, 1, 1);

    gridLayout_TabPagevclose->addWidget(buttonverschiedenes6, 0, 0, 1, 1);

    tabVerschiedenes_1->addTab(TabPagevclose, QString());

    // TabPagevscroll
    TabPagevscroll = new QWidget();
    TabPagevscroll->setObjectName(QStringLiteral("TabPagevscroll"));
    gridLayout_TabPagevscroll = new QGridLayout(TabPagevscroll);
    gridLayout_TabPagevscroll->setSpacing(6);
    gridLayout_TabPagevscroll->setContentsMargins(11, 11, 11, 11);
    gridLayout_TabPagevscroll->setObjectName(QStringLiteral("gridLayout_TabPagevscroll"));
    buttonverschiedenes7 = new QGroupBox(TabPagevscroll);
    buttonverschiedenes7->setObjectName(QStringLiteral("buttonverschiedenes7"));
    buttonverschiedenes7->setProperty("lineWidth", QVariant(1));
    gridLayout_buttonverschiedenes7 = new QGridLayout(buttonverschiedenes7);
    gridLayout_buttonverschiedenes7->setSpacing(6);
    gridLayout_buttonverschiedenes7->setContentsMargins(11, 11, 11, 11);
    gridLayout_buttonverschiedenes7->setObjectName(QStringLiteral("gridLayout_buttonverschiedenes7"));
    // Again no first and yes second. The button text marks no as the standard, but that is wording
    // only: the state has to be set from outside this method.
    radioAuswertSc1 = new QRadioButton(buttonverschiedenes7);
    radioAuswertSc1->setObjectName(QStringLiteral("radioAuswertSc1"));
    radioAuswertSc1->setSizePolicy(QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred));
    gridLayout_buttonverschiedenes7->addWidget(radioAuswertSc1, 0, 0, 1, 1);

    radioAuswertSc2 = new QRadioButton(buttonverschiedenes7);
    radioAuswertSc2->setObjectName(QStringLiteral("radioAuswertSc2"));
    radioAuswertSc2->setSizePolicy(QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred));
    gridLayout_buttonverschiedenes7->addWidget(radioAuswertSc2, 1, 0, 1, 1);

    gridLayout_TabPagevscroll->addWidget(buttonverschiedenes7, 0, 0, 1, 1);

    tabVerschiedenes_1->addTab(TabPagevscroll, QString());

    // LoginPage
    LoginPage = new QWidget();
    LoginPage->setObjectName(QStringLiteral("LoginPage"));
    gridLayout_LoginPage = new QGridLayout(LoginPage);
    gridLayout_LoginPage->setSpacing(6);
    gridLayout_LoginPage->setContentsMargins(11, 11, 11, 11);
    gridLayout_LoginPage->setObjectName(QStringLiteral("gridLayout_LoginPage"));
    buttonverschiedenes8 = new QGroupBox(LoginPage);
    buttonverschiedenes8->setObjectName(QStringLiteral("buttonverschiedenes8"));
    buttonverschiedenes8->setProperty("lineWidth", QVariant(1));
    gridLayout_buttonverschiedenes8 = new QGridLayout(buttonverschiedenes8);
    gridLayout_buttonverschiedenes8->setSpacing(6);
    gridLayout_buttonverschiedenes8->setContentsMargins(11, 11, 11, 11);
    gridLayout_buttonverschiedenes8->setObjectName(QStringLiteral("gridLayout_buttonverschiedenes8"));
    // No comes first here as well. The header keeps what was shown for the automatic login so that
    // only a change by the user is stored. For that comparison to work, the group must be filled
    // by the loading step first, because here both buttons are left unchecked.
    radioLogin_auto_nein = new QRadioButton(buttonverschiedenes8);
    radioLogin_auto_nein->setObjectName(QStringLiteral("radioLogin_auto_nein"));
    radioLogin_auto_nein->setSizePolicy(QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred));
    gridLayout_buttonverschiedenes8->addWidget(radioLogin_auto_nein, 0, 0, 1, 1);

    radioLogin_auto_ja = new QRadioButton(buttonverschiedenes8);
    radioLogin_auto_ja->setObjectName(QStringLiteral("radioLogin_auto_ja"));
    radioLogin_auto_ja->setSizePolicy(QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred));
    gridLayout_buttonverschiedenes8->addWidget(radioLogin_auto_ja, 1, 0, 1, 1);

    gridLayout_LoginPage->addWidget(buttonverschiedenes8, 0, 0, 1, 1);

    tabVerschiedenes_1->addTab(LoginPage, QString());

    // VUEndePage
    VUEndePage = new QWidget();
    VUEndePage->setObjectName(QStringLiteral("VUEndePage"));
    gridLayout_VUEndePage = new QGridLayout(VUEndePage);
    gridLayout_VUEndePage->setSpacing(6);
    gridLayout_VUEndePage->setContentsMargins(11, 11, 11, 11);
    gridLayout_VUEndePage->setObjectName(QStringLiteral("gridLayout_VUEndePage"));
    buttonverschiedenes9 = new QGroupBox(VUEndePage);
    buttonverschiedenes9->setObjectName(QStringLiteral("buttonverschiedenes9"));
    buttonverschiedenes9->setProperty("lineWidth", QVariant(1));
    gridLayout_buttonverschiedenes9 = new QGridLayout(buttonverschiedenes9);
    gridLayout_buttonverschiedenes9->setSpacing(6);
    gridLayout_buttonverschiedenes9->setContentsMargins(11, 11, 11, 11);
    gridLayout_buttonverschiedenes9->setObjectName(QStringLiteral("gridLayout_buttonverschiedenes9"));
    // The suffixes count the buttons from 1: the first leaves the end of an interruption alone and
    // the second moves it along with the beginning. It is the second one whose text names it as
    // the standard.
    radioVUEnde_1 = new QRadioButton(buttonverschiedenes9);
    radioVUEnde_1->setObjectName(QStringLiteral("radioVUEnde_1"));
    radioVUEnde_1->setSizePolicy(QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred));
    gridLayout_buttonverschiedenes9->addWidget(radioVUEnde_1, 0, 0, 1, 1);

    radioVUEnde_2 = new QRadioButton(buttonverschiedenes9);
    radioVUEnde_2->setObjectName(QStringLiteral("radioVUEnde_2"));
    radioVUEnde_2->setSizePolicy(QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred));
    gridLayout_buttonverschiedenes9->addWidget(radioVUEnde_2, 1, 0, 1, 1);

    gridLayout_VUEndePage->addWidget(buttonverschiedenes9, 0, 0, 1, 1);

    tabVerschiedenes_1->addTab(VUEndePage, QString());

    // TabPagevgitter
    TabPagevgitter = new QWidget();
    TabPagevgitter->setObjectName(QStringLiteral("TabPagevgitter"));
    gridLayout_TabPagevgitter = new QGridLayout(TabPagevgitter);
    gridLayout_TabPagevgitter->setSpacing(6);
    gridLayout_TabPagevgitter->setContentsMargins(11, 11, 11, 11);
    gridLayout_TabPagevgitter->setObjectName(QStringLiteral("gridLayout_TabPagevgitter"));
    buttonverschiedenes10 = new QGroupBox(TabPagevgitter);
    buttonverschiedenes10->setObjectName(QStringLiteral("buttonverschiedenes10"));
    buttonverschiedenes10->setProperty("lineWidth", QVariant(1));
    gridLayout_buttonverschiedenes10 = new QGridLayout(buttonverschiedenes10);
    gridLayout_buttonverschiedenes10->setSpacing(6);
    gridLayout_buttonverschiedenes10->setContentsMargins(11, 11, 11, 11);
    gridLayout_buttonverschiedenes10->setObjectName(QStringLiteral("gridLayout_buttonverschiedenes10"));
    // The first button turns the grid lines off and the second turns them on, so the position
    // again follows the pattern of no before yes.
    radioKeineGitterlinien = new QRadioButton(buttonverschiedenes10);
    radioKeineGitterlinien->setObjectName(QStringLiteral("radioKeineGitterlinien"));
    radioKeineGitterlinien->setSizePolicy(QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred));
    gridLayout_buttonverschiedenes10->addWidget(radioKeineGitterlinien, 0, 0, 1, 1);

    radioMitGitterlinien = new QRadioButton(buttonverschiedenes10);
    radioMitGitterlinien->setObjectName(QStringLiteral("radioMitGitterlinien"));
    radioMitGitterlinien->setSizePolicy(QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred));
    gridLayout_buttonverschiedenes10->addWidget(radioMitGitterlinien, 1, 0, 1, 1);

    gridLayout_TabPagevgitter->addWidget(buttonverschiedenes10, 0, 0, 1, 1);

    tabVerschiedenes_1->addTab(TabPagevgitter, QString());

    // TabPagevbaum
    TabPagevbaum = new QWidget();
    TabPagevbaum->setObjectName(QStringLiteral("TabPagevbaum"));
    gridLayout_TabPagevbaum = new QGridLayout(TabPagevbaum);
    gridLayout_TabPagevbaum->setSpacing(6);
    gridLayout_TabPagevbaum->setContentsMargins(11, 11, 11, 11);
    gridLayout_TabPagevbaum->setObjectName(QStringLiteral("gridLayout_TabPagevbaum"));
    buttonverschiedenes12 = new QGroupBox(TabPagevbaum);
    buttonverschiedenes12->setObjectName(QStringLiteral("buttonverschiedenes12"));
    buttonverschiedenes12->setProperty("lineWidth", QVariant(1));
    gridLayout_buttonverschiedenes12 = new QGridLayout(buttonverschiedenes12);
    gridLayout_buttonverschiedenes12->setSpacing(6);
    gridLayout_buttonverschiedenes12->setContentsMargins(11, 11, 11, 11);
    gridLayout_buttonverschiedenes12->setObjectName(QStringLiteral("gridLayout_buttonverschiedenes12"));
    // The choice concerns the tree of networks and faults: the first button shows the operator's
    // number alone, the second adds the name. The group number jumps from 10 to 12 here, so these
    // numbers are plain names and shouldn't be used for counting.
    radioKeinNBnameimBaum = new QRadioButton(buttonverschiedenes12);
    radioKeinNBnameimBaum->setObjectName(QStringLiteral("radioKeinNBnameimBaum"));
    radioKeinNBnameimBaum->setSizePolicy(QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred));
    gridLayout_buttonverschiedenes12->addWidget(radioKeinNBnameimBaum, 0, 0, 1, 1);

    radioMitNBnameimBaum = new QRadioButton(buttonverschiedenes12);
    radioMitNBnameimBaum->setObjectName(QStringLiteral("radioMitNBnameimBaum"));
    radioMitNBnameimBaum->setSizePolicy(QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred));
    gridLayout_buttonverschiedenes12->addWidget(radioMitNBnameimBaum, 1, 0, 1, 1);

    gridLayout_TabPagevbaum->addWidget(buttonverschiedenes12, 0, 0, 1, 1);

    tabVerschiedenes_1->addTab(TabPagevbaum, QString());

    // tabProxy
    tabProxy = new QWidget();
    tabProxy->setObjectName(QStringLiteral("tabProxy"));
    gridLayout_tabProxy = new QGridLayout(tabProxy);
    gridLayout_tabProxy->setSpacing(6);
    gridLayout_tabProxy->setContentsMargins(11, 11, 11, 11);
    gridLayout_tabProxy->setObjectName(QStringLiteral("gridLayout_tabProxy"));
    proxyBox = new QGroupBox(tabProxy);
    proxyBox->setObjectName(QStringLiteral("proxyBox"));
    gridLayout_proxyBox = new QGridLayout(proxyBox);
    gridLayout_proxyBox->setSpacing(6);
    gridLayout_proxyBox->setContentsMargins(11, 11, 11, 11);
    gridLayout_proxyBox->setObjectName(QStringLiteral("gridLayout_proxyBox"));
    // Host and port share one horizontal line, user, password and proxy type the next. Independent
    // row layouts let the fields in the two lines have different widths; in a common grid the
    // columns would force them into step.
    horizontalLayout_proxy0 = new QHBoxLayout();
    horizontalLayout_proxy0->setSpacing(6);
    horizontalLayout_proxy0->setContentsMargins(0, 0, 0, 0);
    horizontalLayout_proxy0->setObjectName(QStringLiteral("horizontalLayout_proxy0"));
    // The still empty rows are attached to the grid before they are filled. From then on the grid
    // owns them, and items added later appear in the same place, so the order of these steps has
    // no effect on the appearance.
    gridLayout_proxyBox->addLayout(horizontalLayout_proxy0, 0, 0, 1, 1);
    horizontalLayout_proxy1 = new QHBoxLayout();
    horizontalLayout_proxy1->setSpacing(6);
    horizontalLayout_proxy1->setContentsMargins(0, 0, 0, 0);
    horizontalLayout_proxy1->setObjectName(QStringLiteral("horizontalLayout_proxy1"));
    gridLayout_proxyBox->addLayout(horizontalLayout_proxy1, 1, 0, 1, 1);
    textLabel1 = new QLabel(proxyBox);
    textLabel1->setObjectName(QStringLiteral("textLabel1"));
    textLabel1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    textLabel1->setWordWrap(false);
    horizontalLayout_proxy0->addWidget(textLabel1);

    fproxihostlineEdit = new QLineEdit(proxyBox);
    fproxihostlineEdit->setObjectName(QStringLiteral("fproxihostlineEdit"));
    horizontalLayout_proxy0->addWidget(fproxihostlineEdit);

    textLabel1_3 = new QLabel(proxyBox);
    textLabel1_3->setObjectName(QStringLiteral("textLabel1_3"));
    textLabel1_3->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    textLabel1_3->setWordWrap(false);
    horizontalLayout_proxy0->addWidget(textLabel1_3);

    fproxiportspinBox = new QSpinBox(proxyBox);
    fproxiportspinBox->setObjectName(QStringLiteral("fproxiportspinBox"));
    fproxiportspinBox->setMinimumWidth(100);
    // Needed for realistic port numbers: the default range of a QSpinBox ends at 99, and a port
    // such as 8080 would be clamped to it. Zero is allowed and is also the starting value.
    fproxiportspinBox->setRange(0, 99999);
    fproxiportspinBox->setValue(0);
    fproxiportspinBox->setSizePolicy(QSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed));
    horizontalLayout_proxy0->addWidget(fproxiportspinBox);
    // Maximum width policy: the gap starts at 250 pixels and may shrink but not grow. Spare width
    // in this row therefore goes to the host field, since the port box is limited to its natural
    // width too.
    spacer_7 = new QSpacerItem(250, 21, QSizePolicy::Maximum, QSizePolicy::Minimum);
    horizontalLayout_proxy0->addItem(spacer_7);

    Labeluser = new QLabel(proxyBox);
    Labeluser->setObjectName(QStringLiteral("Labeluser"));
    Labeluser->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Labeluser->setWordWrap(false);
    horizontalLayout_proxy1->addWidget(Labeluser);

    fProxyuser = new QLineEdit(proxyBox);
    fProxyuser->setObjectName(QStringLiteral("fProxyuser"));
    fProxyuser->setMinimumWidth(250);
    horizontalLayout_proxy1->addWidget(fProxyuser);

    Labelpass = new QLabel(proxyBox);
    Labelpass->setObjectName(QStringLiteral("Labelpass"));
    Labelpass->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Labelpass->setWordWrap(false);
    horizontalLayout_proxy1->addWidget(Labelpass);

    fProxypass = new QLineEdit(proxyBox);
    fProxypass->setObjectName(QStringLiteral("fProxypass"));
    fProxypass->setMinimumWidth(150);
    // Password mode affects only the display. text() still returns the characters as typed, so
    // code reading the field needs no special treatment. The MAPI password field further down uses
    // the same mode.
    fProxypass->setEchoMode(QLineEdit::Password);
    fProxypass->setSizePolicy(QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed));
    horizontalLayout_proxy1->addWidget(fProxypass);

    fSocks5check = new QCheckBox(proxyBox);
    fSocks5check->setObjectName(QStringLiteral("fSocks5check"));
    // Unticked stands for an HTTP proxy, as the tooltip explains, and ticked for Socks5.
    fSocks5check->setChecked(false);
    fSocks5check->setSizePolicy(QSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed));
    spacer_8 = new QSpacerItem(16, 16, QSizePolicy::Expanding, QSizePolicy::Minimum);
    // The spacer goes in before the check box so that the box ends up at the right edge. In a
    // horizontal layout the order of the add calls decides the position, not the order in which
    // the objects were created.
    horizontalLayout_proxy1->addItem(spacer_8);
    horizontalLayout_proxy1->addWidget(fSocks5check);

    gridLayout_tabProxy->addWidget(proxyBox, 0, 0, 1, 1);

    tabVerschiedenes_1->addTab(tabProxy, QString());

    // tab_2
    tab_2 = new QWidget();
    tab_2->setObjectName(QStringLiteral("tab_2"));
    gridLayout_tab_2 = new QGridLayout(tab_2);
    gridLayout_tab_2->setSpacing(6);
    gridLayout_tab_2->setContentsMargins(11, 11, 11, 11);
    gridLayout_tab_2->setObjectName(QStringLiteral("gridLayout_tab_2"));
    gridLayoutInnen_tab_2 = new QGridLayout();
    gridLayoutInnen_tab_2->setSpacing(6);
    gridLayoutInnen_tab_2->setContentsMargins(0, 0, 0, 0);
    gridLayoutInnen_tab_2->setObjectName(QStringLiteral("gridLayoutInnen_tab_2"));
    gridLayout_tab_2->addLayout(gridLayoutInnen_tab_2, 0, 0, 1, 1);
    buttonverschiedenes13 = new QGroupBox(tab_2);
    buttonverschiedenes13->setObjectName(QStringLiteral("buttonverschiedenes13"));
    buttonverschiedenes13->setProperty("lineWidth", QVariant(1));
    gridLayout_buttonverschiedenes13 = new QGridLayout(buttonverschiedenes13);
    gridLayout_buttonverschiedenes13->setSpacing(6);
    gridLayout_buttonverschiedenes13->setContentsMargins(11, 11, 11, 11);
    gridLayout_buttonverschiedenes13->setObjectName(QStringLiteral("gridLayout_buttonverschiedenes13"));
    // Three answers instead of two: no fault list at the start, the standard list, or the standard
    // list in full screen. Code that treats this group as a plain yes or no would lose the third
    // one.
    radioKeineStoerungsliste = new QRadioButton(buttonverschiedenes13);
    radioKeineStoerungsliste->setObjectName(QStringLiteral("radioKeineStoerungsliste"));
    radioKeineStoerungsliste->setSizePolicy(QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred));
    gridLayout_buttonverschiedenes13->addWidget(radioKeineStoerungsliste, 0, 0, 1, 1);

    radiomitStoerungsliste = new QRadioButton(buttonverschiedenes13);
    radiomitStoerungsliste->setObjectName(QStringLiteral("radiomitStoerungsliste"));
    radiomitStoerungsliste->setSizePolicy(QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred));
    gridLayout_buttonverschiedenes13->addWidget(radiomitStoerungsliste, 1, 0, 1, 1);

    radiomitStoerungslisteVollbild = new QRadioButton(buttonverschiedenes13);
    radiomitStoerungslisteVollbild->setObjectName(QStringLiteral("radiomitStoerungslisteVollbild"));
    gridLayout_buttonverschiedenes13->addWidget(radiomitStoerungslisteVollbild, 2, 0, 1, 1);

    gridLayoutInnen_tab_2->addWidget(buttonverschiedenes13, 0, 0, 1, 1);

    tabVerschiedenes_1->addTab(tab_2, QString());

    // tab_fensteranordnung
    tab_fensteranordnung = new QWidget();
    tab_fensteranordnung->setObjectName(QStringLiteral("tab_fensteranordnung"));
    gridLayout_tab_fensteranordnung = new QGridLayout(tab_fensteranordnung);
    gridLayout_tab_fensteranordnung->setSpacing(6);
    gridLayout_tab_fensteranordnung->setContentsMargins(11, 11, 11, 11);
    gridLayout_tab_fensteranordnung->setObjectName(QStringLiteral("gridLayout_tab_fensteranordnung"));
    gridLayoutInnen_tab_fensteranordnung = new QGridLayout();
    gridLayoutInnen_tab_fensteranordnung->setSpacing(6);
    gridLayoutInnen_tab_fensteranordnung->setContentsMargins(0, 0, 0, 0);
    gridLayoutInnen_tab_fensteranordnung->setObjectName(QStringLiteral("gridLayoutInnen_tab_fensteranordnung"));
    gridLayout_tab_fensteranordnung->addLayout(gridLayoutInnen_tab_fensteranordnung, 0, 0, 1, 1);
    buttonverschiedenes18 = new QGroupBox(tab_fensteranordnung);
    buttonverschiedenes18->setObjectName(QStringLiteral("buttonverschiedenes18"));
    buttonverschiedenes18->setProperty("lineWidth", QVariant(1));
    gridLayout_buttonverschiedenes18 = new QGridLayout(buttonverschiedenes18);
    gridLayout_buttonverschiedenes18->setSpacing(6);
    gridLayout_buttonverschiedenes18->setContentsMargins(11, 11, 11, 11);
    gridLayout_buttonverschiedenes18->setObjectName(QStringLiteral("gridLayout_buttonverschiedenes18"));
    // Windows either overlap or are arranged in tabs. This is a separate question from the full
    // screen list on the page before, even though the texts of both mention tabs, and the two
    // groups don't influence each other.
    radioFensterueberlappend = new QRadioButton(buttonverschiedenes18);
    radioFensterueberlappend->setObjectName(QStringLiteral("radioFensterueberlappend"));
    radioFensterueberlappend->setSizePolicy(QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred));
    gridLayout_buttonverschiedenes18->addWidget(radioFensterueberlappend, 0, 0, 1, 1);

    radioFensterinTabs = new QRadioButton(buttonverschiedenes18);
    radioFensterinTabs->setObjectName(QStringLiteral("radioFensterinTabs"));
    radioFensterinTabs->setSizePolicy(QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred));
    gridLayout_buttonverschiedenes18->addWidget(radioFensterinTabs, 1, 0, 1, 1);

    gridLayoutInnen_tab_fensteranordnung->addWidget(buttonverschiedenes18, 0, 0, 1, 1);

    tabVerschiedenes_1->addTab(tab_fensteranordnung, QString());

    // tab_stnr_sql
    tab_stnr_sql = new QWidget();
    tab_stnr_sql->setObjectName(QStringLiteral("tab_stnr_sql"));
    gridLayout_tab_stnr_sql = new QGridLayout(tab_stnr_sql);
    gridLayout_tab_stnr_sql->setSpacing(6);
    gridLayout_tab_stnr_sql->setContentsMargins(11, 11, 11, 11);
    gridLayout_tab_stnr_sql->setObjectName(QStringLiteral("gridLayout_tab_stnr_sql"));
    LStNrSQL = new QLabel(tab_stnr_sql);
    LStNrSQL->setObjectName(QStringLiteral("LStNrSQL"));
    LStNrSQL->setWordWrap(false);
    gridLayout_tab_stnr_sql->addWidget(LStNrSQL, 0, 0, 1, 1);

    // Takes a free SQL text. No length limit is set, in contrast to the path fields, so the
    // QLineEdit default of 32767 characters applies. Line breaks can't be entered since the field
    // has a single line.
    lEStNrSQL = new QLineEdit(tab_stnr_sql);
    lEStNrSQL->setObjectName(QStringLiteral("lEStNrSQL"));
    gridLayout_tab_stnr_sql->addWidget(lEStNrSQL, 1, 0, 1, 1);

    LStNrSQL_Hinweis = new QLabel(tab_stnr_sql);
    LStNrSQL_Hinweis->setObjectName(QStringLiteral("LStNrSQL_Hinweis"));
    LStNrSQL_Hinweis->setWordWrap(false);
    gridLayout_tab_stnr_sql->addWidget(LStNrSQL_Hinweis, 2, 0, 1, 1);

    tabVerschiedenes_1->addTab(tab_stnr_sql, QString());

    // tab_4
    tab_4 = new QWidget();
    tab_4->setObjectName(QStringLiteral("tab_4"));
    gridLayout_tab_4 = new QGridLayout(tab_4);
    gridLayout_tab_4->setSpacing(6);
    gridLayout_tab_4->setContentsMargins(11, 11, 11, 11);
    gridLayout_tab_4->setObjectName(QStringLiteral("gridLayout_tab_4"));
    buttonverschiedenes15 = new QGroupBox(tab_4);
    buttonverschiedenes15->setObjectName(QStringLiteral("buttonverschiedenes15"));
    buttonverschiedenes15->setProperty("lineWidth", QVariant(1));
    gridLayout_buttonverschiedenes15 = new QGridLayout(buttonverschiedenes15);
    gridLayout_buttonverschiedenes15->setSpacing(6);
    gridLayout_buttonverschiedenes15->setContentsMargins(11, 11, 11, 11);
    gridLayout_buttonverschiedenes15->setObjectName(QStringLiteral("gridLayout_buttonverschiedenes15"));
    // The order is turned round against the neighbouring pages: here the first button switches the
    // tree on and the second switches it off. Taking over the position mapping of, say, the grid
    // line group would invert the setting.
    radioDatenbaumEin = new QRadioButton(buttonverschiedenes15);
    radioDatenbaumEin->setObjectName(QStringLiteral("radioDatenbaumEin"));
    radioDatenbaumEin->setSizePolicy(QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred));
    gridLayout_buttonverschiedenes15->addWidget(radioDatenbaumEin, 0, 0, 1, 1);

    radioDatenbaumAus = new QRadioButton(buttonverschiedenes15);
    radioDatenbaumAus->setObjectName(QStringLiteral("radioDatenbaumAus"));
    radioDatenbaumAus->setSizePolicy(QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred));
    gridLayout_buttonverschiedenes15->addWidget(radioDatenbaumAus, 1, 0, 1, 1);

    label_3 = new QLabel(buttonverschiedenes15);
    label_3->setObjectName(QStringLiteral("label_3"));
    label_3->setWordWrap(false);
    gridLayout_buttonverschiedenes15->addWidget(label_3, 2, 0, 1, 1);

    gridLayout_tab_4->addWidget(buttonverschiedenes15, 0, 0, 1, 1);

    tabVerschiedenes_1->addTab(tab_4, QString());

    // tab_10
    tab_10 = new QWidget();
    tab_10->setObjectName(QStringLiteral("tab_10"));
    gridLayout_tab_10 = new QGridLayout(tab_10);
    gridLayout_tab_10->setSpacing(6);
    gridLayout_tab_10->setContentsMargins(11, 11, 11, 11);
    gridLayout_tab_10->setObjectName(QStringLiteral("gridLayout_tab_10"));
    buttonverschiedenes17 = new QGroupBox(tab_10);
    buttonverschiedenes17->setObjectName(QStringLiteral("buttonverschiedenes17"));
    buttonverschiedenes17->setProperty("lineWidth", QVariant(1));
    gridLayout_buttonverschiedenes17 = new QGridLayout(buttonverschiedenes17);
    gridLayout_buttonverschiedenes17->setSpacing(6);
    gridLayout_buttonverschiedenes17->setContentsMargins(11, 11, 11, 11);
    gridLayout_buttonverschiedenes17->setObjectName(QStringLiteral("gridLayout_buttonverschiedenes17"));
    // The row is meant to be read as a sentence: check box, a word, the number and the unit, in
    // columns 0 to 3. The spacer in column 4 keeps the parts together at the left.
    autoSicherncB = new QCheckBox(buttonverschiedenes17);
    autoSicherncB->setObjectName(QStringLiteral("autoSicherncB"));
    gridLayout_buttonverschiedenes17->addWidget(autoSicherncB, 0, 0, 1, 1);

    L1autoSichern = new QLabel(buttonverschiedenes17);
    L1autoSichern->setObjectName(QStringLiteral("L1autoSichern"));
    L1autoSichern->setWordWrap(false);
    gridLayout_buttonverschiedenes17->addWidget(L1autoSichern, 0, 1, 1, 1);

    autoSichernsB = new QSpinBox(buttonverschiedenes17);
    autoSichernsB->setObjectName(QStringLiteral("autoSichernsB"));
    // The interval can't become 0, because setValue(0) is clamped to 1. Switching the automatic
    // saving off is therefore the task of the check box and not of a special number. The unit
    // given in retranslateUi is minutes.
    autoSichernsB->setRange(1, 99);
    autoSichernsB->setValue(1);
    gridLayout_buttonverschiedenes17->addWidget(autoSichernsB, 0, 2, 1, 1);

    L2autoSichern = new QLabel(buttonverschiedenes17);
    L2autoSichern->setObjectName(QStringLiteral("L2autoSichern"));
    L2autoSichern->setWordWrap(false);
    gridLayout_buttonverschiedenes17->addWidget(L2autoSichern, 0, 3, 1, 1);

    spacer_9 = new QSpacerItem(407, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    gridLayout_buttonverschiedenes17->addItem(spacer_9, 0, 4, 1, 1);
    gridLayout_tab_10->addWidget(buttonverschiedenes17, 0, 0, 1, 1);

    tabVerschiedenes_1->addTab(tab_10, QString());

    // tab_pruefgrenzen
    tab_pruefgrenzen = new QWidget();
    tab_pruefgrenzen->setObjectName(QStringLiteral("tab_pruefgrenzen"));
    gridLayout_tab_pruefgrenzen = new QGridLayout(tab_pruefgrenzen);
    gridLayout_tab_pruefgrenzen->setSpacing(6);
    gridLayout_tab_pruefgrenzen->setContentsMargins(11, 11, 11, 11);
    gridLayout_tab_pruefgrenzen->setObjectName(QStringLiteral("gridLayout_tab_pruefgrenzen"));
    // Three limits in three rows, laid out like the saving page before. The labels continue that
    // page's names with the suffixes _2 to _4 although they have nothing to do with saving; what
    // they say is settled in retranslateUi. The spin boxes count from 1 to 3 instead, so label _2
    // belongs to limit 1.
    buttonverschiedenes17_2 = new QGroupBox(tab_pruefgrenzen);
    buttonverschiedenes17_2->setObjectName(QStringLiteral("buttonverschiedenes17_2"));
    buttonverschiedenes17_2->setProperty("lineWidth", QVariant(1));
    gridLayout_buttonverschiedenes17_2 = new QGridLayout(buttonverschiedenes17_2);
    gridLayout_buttonverschiedenes17_2->setSpacing(6);
    gridLayout_buttonverschiedenes17_2->setContentsMargins(11, 11, 11, 11);
    gridLayout_buttonverschiedenes17_2->setObjectName(QStringLiteral("gridLayout_buttonverschiedenes17_2"));
    L1autoSichern_2 = new QLabel(buttonverschiedenes17_2);
    L1autoSichern_2->setObjectName(QStringLiteral("L1autoSichern_2"));
    L1autoSichern_2->setWordWrap(false);
    gridLayout_buttonverschiedenes17_2->addWidget(L1autoSichern_2, 0, 0, 1, 1);

    pruefgrenze_i_1 = new QSpinBox(buttonverschiedenes17_2);
    pruefgrenze_i_1->setObjectName(QStringLiteral("pruefgrenze_i_1"));
    pruefgrenze_i_1->setMinimumWidth(80);
    // This limit is an amount of money in the captions and thus needs far more room than the other
    // two, which end at 99. The lower bound of 1 rules out zero, so none of the three can be
    // turned off by entering 0. The minimum width of 80 leaves space for seven digits.
    pruefgrenze_i_1->setRange(1, 9999999);
    pruefgrenze_i_1->setValue(1);
    gridLayout_buttonverschiedenes17_2->addWidget(pruefgrenze_i_1, 0, 1, 1, 1);

    L2autoSichern_2 = new QLabel(buttonverschiedenes17_2);
    L2autoSichern_2->setObjectName(QStringLiteral("L2autoSichern_2"));
    L2autoSichern_2->setWordWrap(false);
    gridLayout_buttonverschiedenes17_2->addWidget(L2autoSichern_2, 0, 2, 1, 1);

    L1autoSichern_3 = new QLabel(buttonverschiedenes17_2);
    L1autoSichern_3->setObjectName(QStringLiteral("L1autoSichern_3"));
    L1autoSichern_3->setWordWrap(false);
    gridLayout_buttonverschiedenes17_2->addWidget(L1autoSichern_3, 1, 0, 1, 1);

    pruefgrenze_i_2 = new QSpinBox(buttonverschiedenes17_2);
    pruefgrenze_i_2->setObjectName(QStringLiteral("pruefgrenze_i_2"));
    // The unit shown next to it is hours, so 99 is a little over four days. Larger values handed
    // to setValue are cut to 99 without a message.
    pruefgrenze_i_2->setRange(1, 99);
    pruefgrenze_i_2->setValue(1);
    gridLayout_buttonverschiedenes17_2->addWidget(pruefgrenze_i_2, 1, 1, 1, 1);

    L2autoSichern_3 = new QLabel(buttonverschiedenes17_2);
    L2autoSichern_3->setObjectName(QStringLiteral("L2autoSichern_3"));
    L2autoSichern_3->setWordWrap(false);
    gridLayout_buttonverschiedenes17_2->addWidget(L2autoSichern_3, 1, 2, 1, 1);

    L1autoSichern_4 = new QLabel(buttonverschiedenes17_2);
    L1autoSichern_4->setObjectName(QStringLiteral("L1autoSichern_4"));
    L1autoSichern_4->setWordWrap(false);
    gridLayout_buttonverschiedenes17_2->addWidget(L1autoSichern_4, 2, 0, 1, 1);

    pruefgrenze_i_3 = new QSpinBox(buttonverschiedenes17_2);
    pruefgrenze_i_3->setObjectName(QStringLiteral("pruefgrenze_i_3"));
    pruefgrenze_i_3->setRange(1, 99);
    pruefgrenze_i_3->setValue(1);
    gridLayout_buttonverschiedenes17_2->addWidget(pruefgrenze_i_3, 2, 1, 1, 1);

    // retranslateUi sets no text for this label, because the third limit is a plain count without
    // a unit. The cell stays empty and the row keeps the same structure as the two above.
    L2autoSichern_4 = new QLabel(buttonverschiedenes17_2);
    L2autoSichern_4->setObjectName(QStringLiteral("L2autoSichern_4"));
    L2autoSichern_4->setWordWrap(false);
    gridLayout_buttonverschiedenes17_2->addWidget(L2autoSichern_4, 2, 2, 1, 1);

    // One spacer for each of the three rows, all in column 3. They take up the spare width so the
    // number fields stay beside their captions; the width hints of 407 and 520 are preferences
    // that the layout may change.
    spacer_10 = new QSpacerItem(407, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    gridLayout_buttonverschiedenes17_2->addItem(spacer_10, 0, 3, 1, 1);
    spacer_11 = new QSpacerItem(520, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    gridLayout_buttonverschiedenes17_2->addItem(spacer_11, 1, 3, 1, 1);
    spacer_12 = new QSpacerItem(520, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    gridLayout_buttonverschiedenes17_2->addItem(spacer_12, 2, 3, 1, 1);
    gridLayout_tab_pruefgrenzen->addWidget(buttonverschiedenes17_2, 0, 0, 1, 1);

    tabVerschiedenes_1->addTab(tab_pruefgrenzen, QString());

    // The nested tab widget fills row 0 of the page across both columns. Having its pages complete
    // beforehand isn't required by Qt, but it keeps the blocks of this method in the order of the
    // tree.
    gridLayout_MiscPage->addWidget(tabVerschiedenes_1, 0, 0, 1, 2);

    // Three rows of caption and field for profile, password and recipient. The box occupies column
    // 0 only, while the large group below spans both columns.
    mapimail = new QGroupBox(MiscPage);
    mapimail->setObjectName(QStringLiteral("mapimail"));
    gridLayout_mapimail = new QGridLayout(mapimail);
    gridLayout_mapimail->setSpacing(6);
    gridLayout_mapimail->setContentsMargins(11, 11, 11, 11);
    gridLayout_mapimail->setObjectName(QStringLiteral("gridLayout_mapimail"));
    profilename_lab = new QLabel(mapimail);
    profilename_lab->setObjectName(QStringLiteral("profilename_lab"));
    profilename_lab->setSizePolicy(QSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed));
    profilename_lab->setMinimumWidth(50);
    profilename_lab->setWordWrap(false);
    gridLayout_mapimail->addWidget(profilename_lab, 0, 0, 1, 1);

    profilename = new QLineEdit(mapimail);
    profilename->setObjectName(QStringLiteral("profilename"));
    profilename->setMaxLength(256);
    gridLayout_mapimail->addWidget(profilename, 0, 1, 1, 1);

    mapipasswd_lab = new QLabel(mapimail);
    mapipasswd_lab->setObjectName(QStringLiteral("mapipasswd_lab"));
    mapipasswd_lab->setSizePolicy(QSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed));
    mapipasswd_lab->setMinimumWidth(50);
    mapipasswd_lab->setWordWrap(false);
    gridLayout_mapimail->addWidget(mapipasswd_lab, 1, 0, 1, 1);

    mapipasswd = new QLineEdit(mapimail);
    mapipasswd->setObjectName(QStringLiteral("mapipasswd"));
    // Shorter than the limit of 256 for profile and recipient. As elsewhere the cut also applies
    // to text set by code, so a longer stored password would be shown and read back shortened.
    mapipasswd->setMaxLength(100);
    mapipasswd->setEchoMode(QLineEdit::Password);
    gridLayout_mapimail->addWidget(mapipasswd, 1, 1, 1, 1);

    mapito_lab = new QLabel(mapimail);
    mapito_lab->setObjectName(QStringLiteral("mapito_lab"));
    mapito_lab->setWordWrap(false);
    gridLayout_mapimail->addWidget(mapito_lab, 2, 0, 1, 1);

    mapito = new QLineEdit(mapimail);
    mapito->setObjectName(QStringLiteral("mapito"));
    mapito->setMaxLength(256);
    gridLayout_mapimail->addWidget(mapito, 2, 1, 1, 1);

    gridLayout_MiscPage->addWidget(mapimail, 1, 0, 1, 1);

    groupBox4 = new QGroupBox(MiscPage);
    groupBox4->setObjectName(QStringLiteral("groupBox4"));
    groupBox4->setMinimumHeight(260);
    // Unlike the other groups this grid has seven columns, 0 to 6, so that rows of quite different
    // make-up fit together: wide fields span several columns and the file buttons sit in column 6.
    // When adding a control, check the spans of its row, as two items in one cell would be drawn
    // over each other.
    gridLayout_groupBox4 = new QGridLayout(groupBox4);
    gridLayout_groupBox4->setSpacing(6);
    gridLayout_groupBox4->setContentsMargins(11, 11, 11, 11);
    gridLayout_groupBox4->setObjectName(QStringLiteral("gridLayout_groupBox4"));
    checkBStoerungsbericht = new QCheckBox(groupBox4);
    checkBStoerungsbericht->setObjectName(QStringLiteral("checkBStoerungsbericht"));
    gridLayout_groupBox4->addWidget(checkBStoerungsbericht, 0, 0, 1, 4);

    checkUrlResolveXML = new QCheckBox(groupBox4);
    checkUrlResolveXML->setObjectName(QStringLiteral("checkUrlResolveXML"));
    gridLayout_groupBox4->addWidget(checkUrlResolveXML, 0, 4, 1, 2);

    // A plain QComboBox, whereas the sample box and the language box are of type CComboBox. It has
    // no caption of its own and stands under the check box for the XML reports; its entries are
    // not set in this method or in retranslateUi.
    comboBericht = new QComboBox(groupBox4);
    comboBericht->setObjectName(QStringLiteral("comboBericht"));
    gridLayout_groupBox4->addWidget(comboBericht, 1, 1, 1, 2);

    captionLabel = new QLabel(groupBox4);
    captionLabel->setObjectName(QStringLiteral("captionLabel"));
    captionLabel->setWordWrap(false);
    gridLayout_groupBox4->addWidget(captionLabel, 2, 0, 1, 1);

    // May contain placeholders that the tooltip lists, such as the one for the version number. It
    // is free text here, spans the six columns beside its caption, and has no length limit of its
    // own.
    maincaption = new QLineEdit(groupBox4);
    maincaption->setObjectName(QStringLiteral("maincaption"));
    gridLayout_groupBox4->addWidget(maincaption, 2, 1, 1, 6);

    checkfenster_mit_version = new QCheckBox(groupBox4);
    checkfenster_mit_version->setObjectName(QStringLiteral("checkfenster_mit_version"));
    gridLayout_groupBox4->addWidget(checkfenster_mit_version, 3, 0, 1, 2);

    checkfenster_mit_modus = new QCheckBox(groupBox4);
    checkfenster_mit_modus->setObjectName(QStringLiteral("checkfenster_mit_modus"));
    gridLayout_groupBox4->addWidget(checkfenster_mit_modus, 3, 4, 1, 2);

    AnzVUListeLabel = new QLabel(groupBox4);
    AnzVUListeLabel->setObjectName(QStringLiteral("AnzVUListeLabel"));
    // A fixed width sets minimum and maximum at once, so this caption stays at 115 pixels whatever
    // the layout does. The other captions in the group are free to follow their text.
    AnzVUListeLabel->setFixedWidth(115);
    AnzVUListeLabel->setWordWrap(false);
    gridLayout_groupBox4->addWidget(AnzVUListeLabel, 4, 0, 1, 1);

    AnzVUListe = new QSpinBox(groupBox4);
    AnzVUListe->setObjectName(QStringLiteral("AnzVUListe"));
    AnzVUListe->setMaximumWidth(40);
    // Starts at 2 and may go from 0 to 20. According to the tooltip of the caption it is a
    // threshold: from this number of entries on, a table that can't be edited is built.
    AnzVUListe->setRange(0, 20);
    AnzVUListe->setValue(2);
    gridLayout_groupBox4->addWidget(AnzVUListe, 4, 1, 1, 1);

    label = new QLabel(groupBox4);
    label->setObjectName(QStringLiteral("label"));
    label->setWordWrap(false);
    gridLayout_groupBox4->addWidget(label, 5, 0, 1, 3);

    sBStoerungslisteMonate = new QSpinBox(groupBox4);
    sBStoerungslisteMonate->setObjectName(QStringLiteral("sBStoerungslisteMonate"));
    sBStoerungslisteMonate->setMaximumWidth(40);
    // Counts months and forms one sentence with the labels before and after it. Zero is both
    // allowed and preset. The range is spelled out although its upper end equals the QSpinBox
    // default of 99.
    sBStoerungslisteMonate->setRange(0, 99);
    sBStoerungslisteMonate->setValue(0);
    gridLayout_groupBox4->addWidget(sBStoerungslisteMonate, 5, 3, 1, 1);

    label_2 = new QLabel(groupBox4);
    label_2->setObjectName(QStringLiteral("label_2"));
    label_2->setWordWrap(false);
    gridLayout_groupBox4->addWidget(label_2, 5, 4, 1, 1);

    lBrowser = new QLabel(groupBox4);
    lBrowser->setObjectName(QStringLiteral("lBrowser"));
    lBrowser->setSizePolicy(QSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed));
    lBrowser->setMinimumWidth(50);
    lBrowser->setWordWrap(false);
    gridLayout_groupBox4->addWidget(lBrowser, 6, 0, 1, 1);

    // The field takes a program name or path; the label in the row below suggests names that can
    // be typed directly. The button in column 6 opens the other way of filling it, once its slot
    // is connected.
    eBrowser = new QLineEdit(groupBox4);
    eBrowser->setObjectName(QStringLiteral("eBrowser"));
    eBrowser->setMaxLength(256);
    gridLayout_groupBox4->addWidget(eBrowser, 6, 1, 1, 5);

    filpushBrowser = new QPushButton(groupBox4);
    filpushBrowser->setObjectName(QStringLiteral("filpushBrowser"));
    filpushBrowser->setMaximumWidth(30);
    filpushBrowser->setFlat(false);
    gridLayout_groupBox4->addWidget(filpushBrowser, 6, 6, 1, 1);

    label_4 = new QLabel(groupBox4);
    label_4->setObjectName(QStringLiteral("label_4"));
    label_4->setWordWrap(false);
    gridLayout_groupBox4->addWidget(label_4, 7, 1, 1, 4);

    lReader = new QLabel(groupBox4);
    lReader->setObjectName(QStringLiteral("lReader"));
    lReader->setSizePolicy(QSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed));
    lReader->setMinimumWidth(50);
    lReader->setWordWrap(false);
    gridLayout_groupBox4->addWidget(lReader, 8, 0, 1, 1);

    eReader = new QLineEdit(groupBox4);
    eReader->setObjectName(QStringLiteral("eReader"));
    eReader->setMaxLength(256);
    gridLayout_groupBox4->addWidget(eReader, 8, 1, 1, 5);

    filpushReader = new QPushButton(groupBox4);
    filpushReader->setObjectName(QStringLiteral("filpushReader"));
    filpushReader->setMaximumWidth(30);
    filpushReader->setFlat(false);
    gridLayout_groupBox4->addWidget(filpushReader, 8, 6, 1, 1);

    textLanguageLabel = new QLabel(groupBox4);
    textLanguageLabel->setObjectName(QStringLiteral("textLanguageLabel"));
    textLanguageLabel->setWordWrap(false);
    gridLayout_groupBox4->addWidget(textLanguageLabel, 9, 0, 1, 1);

    // The constructor receives the name as a CQString and setObjectName sets it again. Repeating
    // it here guarantees the object name whatever the constructor does with its argument.
    comboSprachauswahl = new CComboBox(groupBox4, CQString("comboSprachauswahl"));
    comboSprachauswahl->setObjectName(QStringLiteral("comboSprachauswahl"));
    comboSprachauswahl->setFocusPolicy(Qt::StrongFocus);
    gridLayout_groupBox4->addWidget(comboSprachauswahl, 9, 1, 1, 2);

    // Added after the widgets although it belongs to row 5. A grid places items by the row and
    // column numbers in the call, so the order of the calls is free; this one covers columns 5 and
    // 6, right of the month setting.
    spacer_13 = new QSpacerItem(127, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    gridLayout_groupBox4->addItem(spacer_13, 5, 5, 1, 2);
    spacer_14 = new QSpacerItem(310, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    gridLayout_groupBox4->addItem(spacer_14, 9, 3, 1, 4);
    gridLayout_MiscPage->addWidget(groupBox4, 2, 0, 1, 2);

    buttonverschiedenes3 = new QGroupBox(MiscPage);
    buttonverschiedenes3->setObjectName(QStringLiteral("buttonverschiedenes3"));
    buttonverschiedenes3->setProperty("lineWidth", QVariant(1));
    gridLayout_buttonverschiedenes3 = new QGridLayout(buttonverschiedenes3);
    gridLayout_buttonverschiedenes3->setSpacing(6);
    gridLayout_buttonverschiedenes3->setContentsMargins(11, 11, 11, 11);
    gridLayout_buttonverschiedenes3->setObjectName(QStringLiteral("gridLayout_buttonverschiedenes3"));
    // The two buttons stand side by side in row 0, not one below the other as in the numbered
    // groups on the tab pages. The first hides stations that are already selected, the second
    // marks them in red.
    radioVUListe1 = new QRadioButton(buttonverschiedenes3);
    radioVUListe1->setObjectName(QStringLiteral("radioVUListe1"));
    radioVUListe1->setSizePolicy(QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred));
    gridLayout_buttonverschiedenes3->addWidget(radioVUListe1, 0, 0, 1, 1);

    radioVUListe2 = new QRadioButton(buttonverschiedenes3);
    radioVUListe2->setObjectName(QStringLiteral("radioVUListe2"));
    radioVUListe2->setSizePolicy(QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred));
    gridLayout_buttonverschiedenes3->addWidget(radioVUListe2, 0, 1, 1, 1);

    gridLayout_MiscPage->addWidget(buttonverschiedenes3, 3, 0, 1, 1);

    // The last row of the page takes the remaining height, so that the boxes above keep their
    // natural size when the dialog is enlarged.
    spacer_15 = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
    gridLayout_MiscPage->addItem(spacer_15, 4, 0, 1, 1);
    tabWidget->addTab(MiscPage, QString());

    gridLayout->addWidget(tabWidget, 0, 0, 1, 3);

    buttonHelp = new QPushButton(einstellungen);
    buttonHelp->setObjectName(QStringLiteral("buttonHelp"));
    // An autoDefault button answers to Enter while it has the focus. With the focus on Help, Enter
    // thus opens the help, and elsewhere it falls back to the default button set further down.
    buttonHelp->setAutoDefault(true);
    gridLayout->addWidget(buttonHelp, 1, 0, 1, 1);
    // Stretches horizontally between the two buttons and so pushes Help to the left edge and Ok to
    // the right edge. Column 1 exists for this purpose alone.
    spacerKnoepfe = new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    gridLayout->addItem(spacerKnoepfe, 1, 1, 1, 1);
    buttonOk = new QPushButton(einstellungen);
    buttonOk->setObjectName(QStringLiteral("buttonOk"));
    buttonOk->setAutoDefault(true);
    gridLayout->addWidget(buttonOk, 1, 2, 1, 1);

    // Each call puts the second widget directly after the first in the focus chain, so the calls
    // have to follow one another as links from a to b, then from b to c. Both widgets must already
    // be in the same window, which is why this block comes after the addTab calls. Controls not
    // named here keep the order that results from their creation.
    QWidget::setTabOrder(radioCSV_SEP1, radioCSV_SEP2);
    QWidget::setTabOrder(radioCSV_SEP2, radioCSV_DZ1);
    QWidget::setTabOrder(radioCSV_DZ1, radioCSV_DZ2);
    QWidget::setTabOrder(radioCSV_DZ2, radioCSV_AUFL1);
    QWidget::setTabOrder(radioCSV_AUFL1, radioCSV_AUFL2);
    // From here the chain crosses pages: Export to Import, then to the date page and on to the
    // mail fields. Tab skips controls that aren't visible, so on screen the user moves on within
    // the page that is showing.
    QWidget::setTabOrder(radioCSV_AUFL2, radioSTOE_1);
    QWidget::setTabOrder(radioSTOE_1, radioVTA1);
    QWidget::setTabOrder(radioVTA1, radioVTA2);
    QWidget::setTabOrder(radioVTA2, profilename);
    QWidget::setTabOrder(profilename, mapipasswd);

    // Has to come after the last widget is created, since it writes to controls on all the pages,
    // and after the addTab calls, since titles are assigned through indexOf. It also has to
    // precede the layout helper below, which then sees the real texts.
    retranslateUi(einstellungen);

    // Opens the dialog on MiscPage, the fourth page. The number depends on the order of the addTab
    // calls; setCurrentIndex ignores an index that doesn't exist, so a wrong number would go
    // unnoticed.
    tabWidget->setCurrentIndex(3);
    // Index 17 is tab_pruefgrenzen, the last of the eighteen inner pages. If a page is added or
    // removed before it, this number must be adapted to open the same page.
    tabVerschiedenes_1->setCurrentIndex(17);
    // Makes Ok the button that Enter triggers from a text field, because a QLineEdit passes the
    // key on to the dialog. Pressing Enter there therefore confirms the dialog as soon as the
    // button is connected.
    buttonOk->setDefault(true);

    // Receives the complete dialog with its texts in place. Because it runs once here, a later
    // call of retranslateUi alone doesn't repeat this step for the new texts.
    lass_texte_wachsen(einstellungen);
    // Connects only slots whose names follow Qt's pattern on_object_signal. The slots declared in
    // the dialog's header, such as surfpane_slot, don't follow it and need explicit connections.
    // Object names must be final by now, as the matching uses them.
    QMetaObject::connectSlotsByName(einstellungen);
}

// Changes texts, tooltips and keys but no values, selections or current pages, so it may be called
// again after a language change. Each lookup uses the context "einstellungen" together with the
// literal as key; without a matching translation the literal itself is shown. Editing a literal,
// even a single blank, therefore separates it from its existing translations. The literals contain
// umlauts and are read as UTF-8, so the source has to stay in that encoding.
void Ui_einstellungen::retranslateUi(QDialog* einstellungen)
{
    einstellungen->setWindowTitle(QCoreApplication::translate("einstellungen", "Eigenschaften"));
    buttonHelp->setText(QCoreApplication::translate("einstellungen", "&Hilfe"));
    // Must follow setText, which derives a shortcut from the ampersand and overwrites an earlier
    // one. Setting the key separately lets a translation change the letter in the text and the key
    // independently of each other.
    buttonHelp->setShortcut(QKeySequence(QCoreApplication::translate("einstellungen", "Alt+H")));
    buttonOk->setText(QCoreApplication::translate("einstellungen", "&Ok"));
    // Two alternative keys come out of this one string: Alt+O lands on the button itself and
    // Ctrl+S becomes a window shortcut named "buttonOk_taste_1". A translation may list up to four
    // keys, separated by commas. The call stands after setText for the same reason as with the
    // help button.
    setze_tasten(buttonOk, einstellungen, QCoreApplication::translate("einstellungen", "Alt+O, Ctrl+S"));

    // The page is looked up by its pointer instead of a fixed number, so titles stay with their
    // pages when the order changes. For a page that has been taken out of the tab widget, indexOf
    // returns -1 and setTabText then has no effect, so the call does no harm after a removal.
    tabWidget->setTabText(tabWidget->indexOf(allgw), QCoreApplication::translate("einstellungen", "Allgemein"));
    tabWidget->setTabText(tabWidget->indexOf(tabexport), QCoreApplication::translate("einstellungen", "Export"));
    tabWidget->setTabText(tabWidget->indexOf(ImportPage), QCoreApplication::translate("einstellungen", "Import"));
    tabWidget->setTabText(tabWidget->indexOf(MiscPage), QCoreApplication::translate("einstellungen", "Verschiedenes"));
    // The inner pages go through tabVerschiedenes_1. Asking the outer tab widget for one of them
    // would return -1 and the title would silently stay empty.
    tabVerschiedenes_1->setTabText(tabVerschiedenes_1->indexOf(Auswertungen), QCoreApplication::translate("einstellungen", "Auswertungen"));
    tabVerschiedenes_1->setTabText(tabVerschiedenes_1->indexOf(Combobox), QCoreApplication::translate("einstellungen", "Comboboxen"));
    tabVerschiedenes_1->setTabText(tabVerschiedenes_1->indexOf(DatumTA), QCoreApplication::translate("einstellungen", "Default-Wert für Datum bei TA"));
    tabVerschiedenes_1->setTabText(tabVerschiedenes_1->indexOf(FormatZeit), QCoreApplication::translate("einstellungen", "Format von Zeitdauern"));
    tabVerschiedenes_1->setTabText(tabVerschiedenes_1->indexOf(TabPagevjahr), QCoreApplication::translate("einstellungen", "Default-Wert für Jahr"));
    tabVerschiedenes_1->setTabText(tabVerschiedenes_1->indexOf(TabPagevclose), QCoreApplication::translate("einstellungen", "Störung abschließen"));
    tabVerschiedenes_1->setTabText(tabVerschiedenes_1->indexOf(TabPagevscroll), QCoreApplication::translate("einstellungen", "Scrollen Auswertefenster"));
    tabVerschiedenes_1->setTabText(tabVerschiedenes_1->indexOf(LoginPage), QCoreApplication::translate("einstellungen", "Windows Login"));
    tabVerschiedenes_1->setTabText(tabVerschiedenes_1->indexOf(VUEndePage), QCoreApplication::translate("einstellungen", "VU-Ende"));
    tabVerschiedenes_1->setTabText(tabVerschiedenes_1->indexOf(TabPagevgitter), QCoreApplication::translate("einstellungen", "Gitterlinien"));
    tabVerschiedenes_1->setTabText(tabVerschiedenes_1->indexOf(TabPagevbaum), QCoreApplication::translate("einstellungen", "Baum mit NB-Name"));
    tabVerschiedenes_1->setTabText(tabVerschiedenes_1->indexOf(tabProxy), QCoreApplication::translate("einstellungen", "Proxy"));
    // For pages with names such as tab_2, tab_4 or tab_10 this is the place that tells what they
    // contain. The number in the name isn't the index: tab_2 sits at 12, tab_4 at 15 and tab_10 at
    // 16.
    tabVerschiedenes_1->setTabText(tabVerschiedenes_1->indexOf(tab_2), QCoreApplication::translate("einstellungen", "Störungsliste beim Starten"));
    tabVerschiedenes_1->setTabText(tabVerschiedenes_1->indexOf(tab_fensteranordnung), QCoreApplication::translate("einstellungen", "Fensteranordnung"));
    tabVerschiedenes_1->setTabText(tabVerschiedenes_1->indexOf(tab_stnr_sql), QCoreApplication::translate("einstellungen", "Störungsnr. über SQL"));
    tabVerschiedenes_1->setTabText(tabVerschiedenes_1->indexOf(tab_4), QCoreApplication::translate("einstellungen", "Datenbaum beim Starten"));
    tabVerschiedenes_1->setTabText(tabVerschiedenes_1->indexOf(tab_10), QCoreApplication::translate("einstellungen", "autom. Sichern"));
    tabVerschiedenes_1->setTabText(tabVerschiedenes_1->indexOf(tab_pruefgrenzen), QCoreApplication::translate("einstellungen", "Prüfgrenzen"));

    groupBox18->setTitle(QCoreApplication::translate("einstellungen", "CSV-Export"));
    buttonCSV_SEP->setTitle(QCoreApplication::translate("einstellungen", "Separator"));
    radioCSV_SEP1->setText(QCoreApplication::translate("einstellungen", "Semikolon"));
    radioCSV_SEP2->setText(QCoreApplication::translate("einstellungen", "Tab"));
    buttonCSV_DZ->setTitle(QCoreApplication::translate("einstellungen", "Dezimaltrennzeichen"));
    radioCSV_DZ1->setText(QCoreApplication::translate("einstellungen", "Punkt"));
    radioCSV_DZ2->setText(QCoreApplication::translate("einstellungen", "Komma"));
    buttonCSV_AUFL->setTitle(QCoreApplication::translate("einstellungen", "Auflösung Kennziffern in Klartext"));
    radioCSV_AUFL1->setText(QCoreApplication::translate("einstellungen", "Ja"));
    radioCSV_AUFL2->setText(QCoreApplication::translate("einstellungen", "Nein"));
    buttonCSV_VU3Min->setTitle(QCoreApplication::translate("einstellungen", "Wiederversorgungsstufen mit Unterbrechung > 3 Minuten"));
    // The run of blanks lines the bracketed remark up with the one in the next button, at least
    // approximately with a proportional font. It belongs to the translation key, so tidying up the
    // blanks would lose the translation.
    radioCSV_VU3Min1->setText(QCoreApplication::translate("einstellungen", "Ja                 (Nur Wiederversorgungstufen > 3 Minuten werden ausgegeben)"));
    radioCSV_VU3Min2->setText(QCoreApplication::translate("einstellungen", "Nein             (Alle Wiederversorgungstufen werden ausgegeben)"));
    groupBox22->setTitle(QCoreApplication::translate("einstellungen", "Excel-Export"));
    buttonExcelZeilenumbruch->setTitle(QCoreApplication::translate("einstellungen", "Neue Zeile durch Zeilenumbruch"));
    radio_Umbruch1->setText(QCoreApplication::translate("einstellungen", "Ja"));
    // Here the remark is in its own label, and the column of the grid does the aligning. The text
    // of the button beside it stays short enough for its limit of 70 pixels.
    textLabel1_2_2->setText(QCoreApplication::translate("einstellungen", "( Jeder Zeilenumbruch erzwingt neue Zeile )"));
    radio_Umbruch2->setText(QCoreApplication::translate("einstellungen", "Nein"));
    textLabel1_2->setText(QCoreApplication::translate("einstellungen", "( Gesamter Inhalt (z.B. Bemerkung) in eine Zelle )"));
    group_netze->setTitle(QCoreApplication::translate("einstellungen", "wenn eingelesenes Netz bereits vorhandenen ist"));
    // The three texts describe what happens when a network that is read already exists: skip it
    // with a message, give it a new number, or overwrite the old one. Their order must match the
    // order of the buttons in setupUi.
    radioNETZ_1->setText(QCoreApplication::translate("einstellungen", "Netz überlesen (Fehlermeldung)"));
    radioNETZ_2->setText(QCoreApplication::translate("einstellungen", "neue Netznummer vergeben"));
    // According to this tooltip the new number is the old one with a Z in front, so 4711 would
    // become Z4711. The same wording appears for the faults below.
    radioNETZ_2->setToolTip(QCoreApplication::translate("einstellungen", "Der Netznummer wir ein\"Z\" vorangestellt"));
    radioNETZ_3->setText(QCoreApplication::translate("einstellungen", "altes Netz überschreiben"));
    group_stoerungen->setTitle(QCoreApplication::translate("einstellungen", "wenn eingelesene Störung bereits vorhandenen ist"));
    // Six ways to deal with a fault that already exists, as many as the values 0 to 5 of the fault
    // import mode in the header. They range from skipping through renaming, overwriting and
    // merging to filling up empty fields only, so swapping two texts would make the user choose a
    // different treatment of the data.
    radioSTOE_1->setText(QCoreApplication::translate("einstellungen", "Störung überlesen (Fehlermeldung)"));
    radioSTOE_2->setText(QCoreApplication::translate("einstellungen", "neue Störungsnummer vergeben"));
    radioSTOE_2->setToolTip(QCoreApplication::translate("einstellungen", "Der Störungsnummer wir ein\"Z\" vorangestellt"));
    radioSTOE_3->setText(QCoreApplication::translate("einstellungen", "alte Störung überschreiben"));
    radioSTOE_4->setText(QCoreApplication::translate("einstellungen", "mit alter Störung mischen"));
    radioSTOE_5->setText(QCoreApplication::translate("einstellungen", "nur als VU/FE ergänzen"));
    radioSTOE_6->setText(QCoreApplication::translate("einstellungen", "Störung ergänzen (nur leere Datenfelder)"));
    group_stoerungen_2->setTitle(QCoreApplication::translate("einstellungen", "Übernehmen des Zeitpunktes und Bearbeiters der letzten Änderung"));
    radio_letzteAenderung_ja->setText(QCoreApplication::translate("einstellungen", "Ja"));
    textLabel1_2_2_2->setText(QCoreApplication::translate("einstellungen", "( Es wird Datum und  Anwender aus den importierten Daten übernommen )"));
    radio_letzteAenderung_nein->setText(QCoreApplication::translate("einstellungen", "Nein"));
    textLabel1_2_3->setText(QCoreApplication::translate("einstellungen", "( Letzte Änderung ist aktuelles Datum, letzter Benutzer ist aktueller Benutzer )"));
    group_stoerungen_3->setTitle(QCoreApplication::translate("einstellungen", "Überlesen von Versorgungsstufen"));
    radio_VUGrenze_ja->setText(QCoreApplication::translate("einstellungen", "Ja"));
    // The limit is a lower bound for reading: with the preset of 10 seconds, a stage of 9 seconds
    // is described as left out, while one of exactly 10 isn't shorter and counts as read.
    textVUGrenze_ja->setText(QCoreApplication::translate("einstellungen", "( Versorgungsstufen, die kürzer als angegeben sind, werden nicht eingelesen )"));
    textVUGrenze->setText(QCoreApplication::translate("einstellungen", "Grenze [sek]"));
    radio_VUGrenze_nein->setText(QCoreApplication::translate("einstellungen", "Nein"));
    textVUGrenze_nein->setText(QCoreApplication::translate("einstellungen", "( Alle Versorgungsstufen werden eingelesen )"));
    // Distinguishes this box from the one for networks further down, which has a row with the same
    // caption. Only the word in brackets at the end tells the user which import a file belongs to.
    groupKonfigdateien->setTitle(QCoreApplication::translate("einstellungen", "Konfigurationsdateien für den Excel/CSV-Import (Störungen)"));
    lKonfigZevav->setText(QCoreApplication::translate("einstellungen", "Zevav"));
    pushBrowserKonfigZevav->setText(QCoreApplication::translate("einstellungen", "..."));
    // The six file buttons share this literal, so a single translation serves them all. Changing
    // the wording for one of them creates a second key that has to be translated separately.
    pushBrowserKonfigZevav->setToolTip(QCoreApplication::translate("einstellungen", "Auswahl einer Konfigurationsdatei für den Excel/CSV-Import"));
    lKonfigGas->setText(QCoreApplication::translate("einstellungen", "Gas"));
    pushBrowserKonfigGas->setText(QCoreApplication::translate("einstellungen", "..."));
    pushBrowserKonfigGas->setToolTip(QCoreApplication::translate("einstellungen", "Auswahl einer Konfigurationsdatei für den Excel/CSV-Import"));
    lKonfigWasser->setText(QCoreApplication::translate("einstellungen", "Wasser"));
    pushBrowserKonfigWasser->setText(QCoreApplication::translate("einstellungen", "..."));
    pushBrowserKonfigWasser->setToolTip(QCoreApplication::translate("einstellungen", "Auswahl einer Konfigurationsdatei für den Excel/CSV-Import"));
    lKonfigFW->setText(QCoreApplication::translate("einstellungen", "Fernwärme"));
    pushBrowserKonfigFW->setText(QCoreApplication::translate("einstellungen", "..."));
    pushBrowserKonfigFW->setToolTip(QCoreApplication::translate("einstellungen", "Auswahl einer Konfigurationsdatei für den Excel/CSV-Import"));
    lKonfigAW->setText(QCoreApplication::translate("einstellungen", "Abwasser"));
    pushBrowserKonfigAW->setText(QCoreApplication::translate("einstellungen", "..."));
    pushBrowserKonfigAW->setToolTip(QCoreApplication::translate("einstellungen", "Auswahl einer Konfigurationsdatei für den Excel/CSV-Import"));
    groupKonfigdateien_N->setTitle(QCoreApplication::translate("einstellungen", "Konfigurationsdateien für den Excel/CSV-Import (Netze)"));
    lKonfigZevav_N->setText(QCoreApplication::translate("einstellungen", "Zevav"));
    pushBrowserKonfigZevav_N->setText(QCoreApplication::translate("einstellungen", "..."));
    pushBrowserKonfigZevav_N->setToolTip(QCoreApplication::translate("einstellungen", "Auswahl einer Konfigurationsdatei für den Excel/CSV-Import"));
    mapimail->setTitle(QCoreApplication::translate("einstellungen", "MAPI Mail"));
    profilename_lab->setText(QCoreApplication::translate("einstellungen", "Profilname"));
    profilename->setToolTip(QCoreApplication::translate("einstellungen", "Profilname für MAPI Mail (i.a. Outlook)"));
    mapipasswd_lab->setText(QCoreApplication::translate("einstellungen", "Passwort"));
    mapipasswd->setToolTip(QCoreApplication::translate("einstellungen", "Kennwort f. MAPI (i.a. nicht erforderlich)"));
    mapito_lab->setText(QCoreApplication::translate("einstellungen", "Mail Empfänger"));
    groupBox4->setTitle(QCoreApplication::translate("einstellungen", "Verschiedenes"));
    checkBStoerungsbericht->setText(QCoreApplication::translate("einstellungen", "Verwende XML-Methode für Berichte (z.B. Störungsbericht)"));
    checkUrlResolveXML->setText(QCoreApplication::translate("einstellungen", "URL im XML auflösen"));
    // The line break in the text is kept as such because the tooltip contains no markup. The
    // advice after it matters to users with their own stylesheet, which has to know the marked
    // links.
    checkUrlResolveXML->setToolTip(QCoreApplication::translate("einstellungen", "Wenn in Bemerkungen URL's vorhanden sind, werden diese im XML markiert, so dass im Bericht automatisch Links generiert werden können.\nACHTUNG ggf. muss das Stylesheet (XSL) angepasst werden."));
    captionLabel->setText(QCoreApplication::translate("einstellungen", "Überschrift Hauptfenster"));
    // Placeholders in angle brackets look like markup. Qt judges by the part before the first line
    // break whether a text is rich text, and here that part is ordinary prose, so the tooltip is
    // shown as plain text and the placeholders stay readable. Markup in the first line would make
    // them disappear.
    maincaption->setToolTip(QCoreApplication::translate("einstellungen", "Überschrift kann auch folgende Platzhalter enthalten:\n  <versionsnummer>\n  <anwender>\n  <recht>\n  <modus>"));
    checkfenster_mit_version->setText(QCoreApplication::translate("einstellungen", "Überschrift Hauptfenster mit Versionsnummer"));
    checkfenster_mit_modus->setText(QCoreApplication::translate("einstellungen", "Überschrift Hauptfenster mit Modus"));
    checkfenster_mit_modus->setToolTip(QCoreApplication::translate("einstellungen", "Modus: Zevav - Gas - Wasser"));
    AnzVUListeLabel->setText(QCoreApplication::translate("einstellungen", "Anzahl VU in Tabelle"));
    AnzVUListeLabel->setToolTip(QCoreApplication::translate("einstellungen", "Anzahl der VU's, ab der eine nicht editierbare Tabelle aufgebaut wird"));
    // Reads on across the spin box to the label after it, so a translation has to split its
    // sentence at the same place, with the number in the middle.
    label->setText(QCoreApplication::translate("einstellungen", "Standard-Störungsliste: Zeigen der Störungen für  die letzen"));
    label_2->setText(QCoreApplication::translate("einstellungen", "Monate"));
    lBrowser->setText(QCoreApplication::translate("einstellungen", "Browser"));
    filpushBrowser->setText(QCoreApplication::translate("einstellungen", "..."));
    filpushBrowser->setToolTip(QCoreApplication::translate("einstellungen", "Auswahl eines Web Browsers"));
    // The opening tag makes QLabel treat this text as rich text. A translation has to keep the
    // tags balanced, and characters such as an ampersand or an angle bracket would need escaping
    // here, unlike in the neighbouring labels.
    label_4->setText(QCoreApplication::translate("einstellungen", "<html><head/><body><p>Mögliche Webbrowser sind 'msedge', 'chrome' oder 'firefox'.</p></body></html>"));
    lReader->setText(QCoreApplication::translate("einstellungen", "PDF Viewer"));
    filpushReader->setText(QCoreApplication::translate("einstellungen", "..."));
    filpushReader->setToolTip(QCoreApplication::translate("einstellungen", "Auswahl eines PDF Viewers"));
    textLanguageLabel->setText(QCoreApplication::translate("einstellungen", "Sprachauswahl"));
    buttonverschiedenes3->setTitle(QCoreApplication::translate("einstellungen", "Verhalten der bereits ausgewählten Stationen/Trafos in Liste (VU-Stufen autom.)"));
    radioVUListe1->setText(QCoreApplication::translate("einstellungen", "NICHT anzeigen"));
    radioVUListe2->setText(QCoreApplication::translate("einstellungen", "Rot markieren"));
    excelkonf->setText(QCoreApplication::translate("einstellungen", "Auswertungskonfiguratiuon in Excel-Blatt übernehmen"));
    b_awseqspace->setText(QCoreApplication::translate("einstellungen", "Bei Option SEQ Tabellenzellen mit Leerzeichen vorbelegen (statt 0)"));
    button_combobox->setTitle(QCoreApplication::translate("einstellungen", "Reaktion auf Maus-Rad in Comboboxen"));
    // These three texts define what the numbered buttons mean. The tooltip of the first adds that
    // the box has to be clicked before the wheel works.
    radio_0->setText(QCoreApplication::translate("einstellungen", "akzeptiere Maus-Rad wenn Fokus vorhanden"));
    radio_0->setToolTip(QCoreApplication::translate("einstellungen", "Comboxbox muss erst angeklickt werden"));
    radio_1->setText(QCoreApplication::translate("einstellungen", "akzeptiere Mausrad wenn Cursor über der Comboxbox"));
    radio_2->setText(QCoreApplication::translate("einstellungen", "keine Reaktion auf Maus-Rad"));
    comboLabel->setText(QCoreApplication::translate("einstellungen", "Beispiel Combobox"));
    buttonverschiedenes1->setTitle(QCoreApplication::translate("einstellungen", "Default-Wert für Datum bei TA"));
    radioVTA1->setText(QCoreApplication::translate("einstellungen", "aktueller Tag"));
    // The angle brackets are shown literally, because a radio button doesn't interpret rich text.
    // They mark the place of the current report year and are no placeholder that would be replaced
    // here.
    radioVTA2->setText(QCoreApplication::translate("einstellungen", "01.01.<akt. Berichtsjahr>"));
    radioVTA3->setText(QCoreApplication::translate("einstellungen", "zuletzt verwendeter Tag"));
    buttonverschiedenes4->setTitle(QCoreApplication::translate("einstellungen", "Format von Zeitdauern"));
    radioZD_ohne_s->setText(QCoreApplication::translate("einstellungen", "ohne Sekundenangabe [h:mm]"));
    radioZD_mit_s->setText(QCoreApplication::translate("einstellungen", "mit Sekundenangabe [h:mm:ss]"));
    // Keeps the note in the same text as the choice, separated by blanks, so it makes the button
    // very wide. The limitation to one kind of database is only stated here; neither this method
    // nor setupUi disables the button.
    radioZD_mit_ms->setText(QCoreApplication::translate("einstellungen", "mit Millisekundenangabe [h:mm:ss:zzz]                                       Anm.: Nur bei Eingabeelement und Oracle Datenbank möglich!"));
    radioZD_mit_ms->setToolTip(QCoreApplication::translate("einstellungen", "Millisekunden nur verfügbar bei Oracle-Datenbank"));
    buttonverschiedenes5->setTitle(QCoreApplication::translate("einstellungen", "Default-Wert für Jahr (bei Meldungen und Störungen)"));
    radioVJahr1->setText(QCoreApplication::translate("einstellungen", "Jüngstes Jahr"));
    radioVJahr2->setText(QCoreApplication::translate("einstellungen", "Zuletzt verwendetes Jahr"));
    buttonverschiedenes6->setTitle(QCoreApplication::translate("einstellungen", "Bearbeitung abschließen für Störungen mit dem Recht \"stoer\""));
    radioVBstoer1->setText(QCoreApplication::translate("einstellungen", "Nein"));
    radioVBstoer2->setText(QCoreApplication::translate("einstellungen", "Ja (Benutzer mit \"stoer\"-Rechte können Störungen abschließen, Flag \"Bearbeitung abgeschlossen\")"));
    buttonverschiedenes7->setTitle(QCoreApplication::translate("einstellungen", "Scollen des Auswertefensters ermöglichen (für kleine Bildschirme)"));
    radioAuswertSc1->setText(QCoreApplication::translate("einstellungen", "Nein (Standardeinstellung)"));
    radioAuswertSc2->setText(QCoreApplication::translate("einstellungen", "Ja"));
    buttonverschiedenes8->setTitle(QCoreApplication::translate("einstellungen", "Beim Anmelden automatisch Windows-Benutzernamen verwenden"));
    // The tooltip is set on the group box. Since the buttons inside have none of their own, Qt
    // passes the request on to the parent, and the hint appears over them as well. Four later
    // groups use the same literal.
    buttonverschiedenes8->setToolTip(QCoreApplication::translate("einstellungen", "Nur in Versionen mit Benutzerverwaltung"));
    // The remark about the standard setting is part of the text and doesn't select anything. If
    // the default changes, the wording here has to be changed along with the code that supplies
    // the value.
    radioLogin_auto_nein->setText(QCoreApplication::translate("einstellungen", "Nein (Standardeinstellung)"));
    radioLogin_auto_ja->setText(QCoreApplication::translate("einstellungen", "Ja (der Auswahldialog entfällt, keine Kennwortabfrage)"));
    buttonverschiedenes9->setTitle(QCoreApplication::translate("einstellungen", "Beim Verändern des Beginns automatisches Mitnehmen des Endes (konstante VU-Dauer)"));
    buttonverschiedenes9->setToolTip(QCoreApplication::translate("einstellungen", "Nur in Versionen mit Benutzerverwaltung"));
    radioVUEnde_1->setText(QCoreApplication::translate("einstellungen", "Nein (VU-Ende wird nicht geändert)"));
    radioVUEnde_2->setText(QCoreApplication::translate("einstellungen", "Ja (Standardeinstellung)"));
    buttonverschiedenes10->setTitle(QCoreApplication::translate("einstellungen", "Gitterlinien in der Störungs- und VU-Liste "));
    buttonverschiedenes10->setToolTip(QCoreApplication::translate("einstellungen", "Nur in Versionen mit Benutzerverwaltung"));
    radioKeineGitterlinien->setText(QCoreApplication::translate("einstellungen", "Keine Gitterlinien"));
    radioMitGitterlinien->setText(QCoreApplication::translate("einstellungen", "Mit Gitterlinien (Standardeinstellung)"));
    buttonverschiedenes12->setTitle(QCoreApplication::translate("einstellungen", "Datenbaum mit Netzbetreibernamen"));
    buttonverschiedenes12->setToolTip(QCoreApplication::translate("einstellungen", "Nur in Versionen mit Benutzerverwaltung"));
    radioKeinNBnameimBaum->setText(QCoreApplication::translate("einstellungen", "Kein Name im Netz/-Störungsbaum (nur Netzbetreibernummer)"));
    radioMitNBnameimBaum->setText(QCoreApplication::translate("einstellungen", "Name im Netz/-Störungsbaum (Standardeinstellung)"));
    buttonverschiedenes13->setTitle(QCoreApplication::translate("einstellungen", "Standard-Störungsliste beim Starten"));
    radioKeineStoerungsliste->setText(QCoreApplication::translate("einstellungen", "keine Störungsliste bei Beginn (Standardeinstellung)"));
    radiomitStoerungsliste->setText(QCoreApplication::translate("einstellungen", "Standard-Störungsliste"));
    radiomitStoerungslisteVollbild->setText(QCoreApplication::translate("einstellungen", "Standard-Störungsliste im Vollbildmodus (Tab-Modus)"));
    buttonverschiedenes18->setTitle(QCoreApplication::translate("einstellungen", "Fensteranordnung"));
    radioFensterueberlappend->setText(QCoreApplication::translate("einstellungen", "Überlappend"));
    radioFensterinTabs->setText(QCoreApplication::translate("einstellungen", "In Tabs (Vollbildmodus)"));
    buttonverschiedenes15->setTitle(QCoreApplication::translate("einstellungen", "Netzdaten-/Störungsbaum "));
    buttonverschiedenes15->setToolTip(QCoreApplication::translate("einstellungen", "Nur in Versionen mit Benutzerverwaltung"));
    // The pair in this group runs from on to off, so the text with the emphasised negative belongs
    // to the second button. The label below adds that the tree can also be shown or hidden later
    // from the main window.
    radioDatenbaumEin->setText(QCoreApplication::translate("einstellungen", "Netzdaten-/Störungsbaum bei Beginn aufschalten"));
    radioDatenbaumAus->setText(QCoreApplication::translate("einstellungen", "KEIN Netzdaten-/Störungsbaum bei Beginn aufschalten"));
    label_3->setText(QCoreApplication::translate("einstellungen", "Hinweis: Der Datenbaum kann durch rechte Maustaste am Hauptfenster ein-/ausgeblendet werden."));
    proxyBox->setTitle(QCoreApplication::translate("einstellungen", "Proxy-Daten"));
    textLabel1->setText(QCoreApplication::translate("einstellungen", "Proxi-Host"));
    fproxihostlineEdit->setToolTip(QCoreApplication::translate("einstellungen", "Siehe Datei \"conf.properties\" im Verzeichnis der VDN-Pruefsoftware"));
    textLabel1_3->setText(QCoreApplication::translate("einstellungen", "Proxi-Port"));
    Labeluser->setText(QCoreApplication::translate("einstellungen", "Proxi-User"));
    fProxyuser->setToolTip(QCoreApplication::translate("einstellungen", "Proxy Benutzerkennung"));
    Labelpass->setText(QCoreApplication::translate("einstellungen", "Proxi-Pass"));
    fProxypass->setToolTip(QCoreApplication::translate("einstellungen", "Proxy Benutzerkennwort"));
    fSocks5check->setText(QCoreApplication::translate("einstellungen", "Socks5"));
    // Explains the unticked state only: false stands for an HTTP proxy. The ticked state follows
    // from the caption.
    fSocks5check->setToolTip(QCoreApplication::translate("einstellungen", "false: Http-Proxy"));
    LStNrSQL->setText(QCoreApplication::translate("einstellungen", "Störungsnummer über SQL-Anweisung erzeugen (nur Zevav)"));
    // The blanks after the line break indent the second line under the first. They survive because
    // the label shows this as plain text; with markup in the first line they would be folded
    // together.
    LStNrSQL_Hinweis->setText(QCoreApplication::translate("einstellungen", "Hinweis: Automatische Generierung der Störungsnummer über SQL-Anweisung\n              Bei Vorgabe ist die Nummer nur durch den Orvesta-Admin änderbar."));
    buttonverschiedenes17->setTitle(QCoreApplication::translate("einstellungen", "\"automatisches\" Sichern beim Bearbeiten geöffneter Störungen"));
    autoSicherncB->setText(QCoreApplication::translate("einstellungen", "Automat. Sichern"));
    // The trailing blank separates the word from the number field and is part of the translation
    // key.
    L1autoSichern->setText(QCoreApplication::translate("einstellungen", "alle "));
    L2autoSichern->setText(QCoreApplication::translate("einstellungen", "Minute(n)"));
    buttonverschiedenes17_2->setTitle(QCoreApplication::translate("einstellungen", "Grenzen für die Störungsprüfung"));
    // From here the labels whose names speak of saving get their real meaning as limits for
    // checking faults. The names of the spin boxes aren't visible to the user, but the number in
    // brackets corresponds to their suffix, so limit 1 is pruefgrenze_i_1.
    L1autoSichern_2->setText(QCoreApplication::translate("einstellungen", "Netzentgeltverluste (Grenze 1) "));
    L2autoSichern_2->setText(QCoreApplication::translate("einstellungen", "€"));
    L1autoSichern_3->setText(QCoreApplication::translate("einstellungen", "Dauer (Grenze 2) "));
    L2autoSichern_3->setText(QCoreApplication::translate("einstellungen", "Stunden"));
    L1autoSichern_4->setText(QCoreApplication::translate("einstellungen", "Anzahl Trafos (Grenze 3) "));
}
