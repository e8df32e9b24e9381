/*
 * Builds the preferences dialog and moves its values between three places: the web engine's
 * default settings and profile, the form's widgets, and the default QSettings store. The
 * constructor creates the form, fills it from the engine and then lets stored values override
 * that, so the second load relies on the first having run. OK goes through accept(), which writes
 * the fields to the store and has the browser reapply its web settings; Cancel writes nothing
 * there. Both fonts live in members, since the form has only labels for them. User agent and
 * Accept-Language also go straight to the default profile when their editing ends. The
 * Accept-Language default is computed from the system's UI languages.
 */
#include "browser/settingsdialog.h"

#include "browser/browserapplication.h"
#include "browser/browsermainwindow.h"
#include "browser/webview.h"
#include "foundation/db/cqkrypt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QSpacerItem>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWebEngineProfile>
#include <QWebEngineSettings>

namespace {

// Used twice: as the spin box's first value and as the fallback when the store holds no port.
constexpr int STANDARD_PROXYPORT = 1080;

// Days of the history list's entries; the last one, "Manually", is -1.
constexpr int VERLAUF_TAGE[] = {1, 7, 14, 30, 365, -1};
// Index of the last entry in VERLAUF_TAGE and also the upper bound for valid indexes. It has to
// move along when the table grows or shrinks.
constexpr int VERLAUF_MANUELL = 5;

// Looks a text up in the context "Settings", the same one the QT_TRANSLATE_NOOP entries in
// retranslateUi() name. If the two differed, those entries would stay untranslated, because
// translate() returns the source text when it finds no match.
QString tr_s(const char* text)
{
    return QCoreApplication::translate("Settings", text);
}

// Makes a caption without text; retranslateUi() supplies the wording later. The caller still has
// to put the label into a layout, while the parent passed in owns it.
QLabel* feldbeschriftung(QWidget* eltern, const char* name)
{
    auto* label = new QLabel(eltern);
    label->setObjectName(QLatin1String(name));
    label->setAlignment(Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter);
    return label;
}

// A spacer that takes up the spare height, so the rows above it stay together at the top of the
// page. The layout it is added to becomes its owner.
QSpacerItem* fuellung()
{
    return new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
}

// Gives family and point size as one text, for example "Times 16" for the family Times at 16
// points.
QString schrifttext(const QFont& font)
{
    return QStringLiteral("%1 %2").arg(font.family()).arg(font.pointSize());
}

// Turns stored days into a list position: 30 gives 3. Any value that is not among the first five
// entries, such as -1, 0 or 10, gives 5, so an unknown number is shown as "Manually".
int verlauf_index(int tage)
{
    for (int i = 0; i < VERLAUF_MANUELL; ++i)
        if (VERLAUF_TAGE[i] == tage) return i;
    return VERLAUF_MANUELL;
}

// The way back, from list position to days: 2 gives 14 and 5 gives -1. The range check also covers
// the -1 a combo box reports when nothing is selected, which would otherwise read before the start
// of the table.
int verlauf_tage(int index)
{
    return index >= 0 && index <= VERLAUF_MANUELL ? VERLAUF_TAGE[index] : -1;
}

// Enter in a field that takes effect at once ends its editing there and
// leaves the dialog open; OK and Cancel stay the user's choice.
class EnterWendetAn : public QObject {
public:
    using QObject::QObject;

protected:
    // Returning true swallows the key press, so neither the line edit nor the dialog sees it and
    // no default button is triggered. Everything else returns false and takes its normal course.
    bool eventFilter(QObject* objekt, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress) return false;
        // The cast is valid only because the type check above has let nothing but key presses
        // through.
        const int taste = static_cast<QKeyEvent*>(event)->key();
        auto* feld = qobject_cast<QLineEdit*>(objekt);
        // Return is the key of the main block, Enter the one of the keypad; both count. The filter
        // does nothing on objects that are not line edits.
        if (!feld || (taste != Qt::Key_Return && taste != Qt::Key_Enter)) return false;
        // Runs the connected slots directly, before the key press is reported as handled. The line
        // edit emits the same signal itself when it later loses focus, so those slots must
        // tolerate being called twice with the same text.
        emit feld->editingFinished();
        return true;
    }
};

}  // namespace

// Creates all widgets page by page, first without texts, then calls retranslateUi() for the
// wording and connects the signals last. The object names matter beyond lookup, as the automatic
// slot connection at the end goes by them. Parents own the widgets; the members of Ui_Settings are
// plain pointers to them.
void Ui_Settings::setupUi(QDialog* dialog)
{
    if (dialog->objectName().isEmpty()) dialog->setObjectName(QStringLiteral("Settings"));
    dialog->resize(657, 336);
    gridLayout = new QGridLayout(dialog);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    tabWidget = new QTabWidget(dialog);
    tabWidget->setObjectName(QStringLiteral("tabWidget"));

    // General
    tab = new QWidget();
    // The page was created without a parent; addTab() further down hands it to the tab widget. The
    // other four pages are handled the same way.
    tab->setObjectName(QStringLiteral("tab"));
    auto* allgemein = new QGridLayout(tab);
    allgemein->setObjectName(QStringLiteral("gridLayout_3"));
    label_3 = feldbeschriftung(tab, "label_3");
    allgemein->addWidget(label_3, 0, 0);
    homeLineEdit = new QLineEdit(tab);
    homeLineEdit->setObjectName(QStringLiteral("homeLineEdit"));
    allgemein->addWidget(homeLineEdit, 0, 1, 1, 2);
    setHomeToCurrentPageButton = new QPushButton(tab);
    setHomeToCurrentPageButton->setObjectName(QStringLiteral("setHomeToCurrentPageButton"));
    allgemein->addWidget(setHomeToCurrentPageButton, 1, 1);
    allgemein->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 2);
    label_4 = feldbeschriftung(tab, "label_4");
    allgemein->addWidget(label_4, 2, 0);
    expireHistory = new QComboBox(tab);
    expireHistory->setObjectName(QStringLiteral("expireHistory"));
    // Empty entries as placeholders: retranslateUi() sets texts by position, and setItemText() has
    // no effect on a position that does not exist. The six match the entries of VERLAUF_TAGE one
    // for one.
    for (int i = 0; i < 6; ++i) expireHistory->addItem(QString());
    allgemein->addWidget(expireHistory, 2, 1, 1, 2);
    label_5 = feldbeschriftung(tab, "label_5");
    allgemein->addWidget(label_5, 3, 0);
    downloadsLocation = new QLineEdit(tab);
    downloadsLocation->setObjectName(QStringLiteral("downloadsLocation"));
    allgemein->addWidget(downloadsLocation, 3, 1, 1, 2);
    label_6 = feldbeschriftung(tab, "label_6");
    allgemein->addWidget(label_6, 4, 0);
    openLinksIn = new QComboBox(tab);
    openLinksIn->setObjectName(QStringLiteral("openLinksIn"));
    for (int i = 0; i < 2; ++i) openLinksIn->addItem(QString());
    allgemein->addWidget(openLinksIn, 4, 1, 1, 2);
    label_11 = feldbeschriftung(tab, "label_11");
    allgemein->addWidget(label_11, 5, 0);
    faviconDownloadMode = new QComboBox(tab);
    faviconDownloadMode->setObjectName(QStringLiteral("faviconDownloadMode"));
    for (int i = 0; i < 3; ++i) faviconDownloadMode->addItem(QString());
    allgemein->addWidget(faviconDownloadMode, 5, 1, 1, 2);
    enableScrollAnimator = new QCheckBox(tab);
    enableScrollAnimator->setObjectName(QStringLiteral("enableScrollAnimator"));
    enableScrollAnimator->setChecked(true);
    allgemein->addWidget(enableScrollAnimator, 6, 1, 1, 2);
    allgemein->addItem(fuellung(), 7, 0);
    // The title stays empty here and is set in retranslateUi(), which finds the tab through its
    // page.
    tabWidget->addTab(tab, QString());

    // Appearance
    tab_2 = new QWidget();
    tab_2->setObjectName(QStringLiteral("tab_2"));
    auto* aussehen = new QGridLayout(tab_2);
    aussehen->setObjectName(QStringLiteral("gridLayout_4"));
    label = feldbeschriftung(tab_2, "label");
    aussehen->addWidget(label, 0, 0);
    standardLabel = new QLabel(tab_2);
    standardLabel->setObjectName(QStringLiteral("standardLabel"));
    QSizePolicy waechst(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // Lets the font sample take the spare width of the middle column; the sample for the fixed
    // font sits in the same column and widens with it.
    standardLabel->setSizePolicy(waechst);
    standardLabel->setFrameShape(QFrame::StyledPanel);
    standardLabel->setAlignment(Qt::AlignCenter);
    aussehen->addWidget(standardLabel, 0, 1);
    standardFontButton = new QPushButton(tab_2);
    standardFontButton->setObjectName(QStringLiteral("standardFontButton"));
    aussehen->addWidget(standardFontButton, 0, 2);
    label_2 = feldbeschriftung(tab_2, "label_2");
    aussehen->addWidget(label_2, 1, 0);
    fixedLabel = new QLabel(tab_2);
    fixedLabel->setObjectName(QStringLiteral("fixedLabel"));
    fixedLabel->setFrameShape(QFrame::StyledPanel);
    fixedLabel->setAlignment(Qt::AlignCenter);
    aussehen->addWidget(fixedLabel, 1, 1);
    fixedFontButton = new QPushButton(tab_2);
    fixedFontButton->setObjectName(QStringLiteral("fixedFontButton"));
    aussehen->addWidget(fixedFontButton, 1, 2);
    aussehen->addItem(fuellung(), 2, 1);
    tabWidget->addTab(tab_2, QString());

    // Privacy
    tab_3 = new QWidget();
    tab_3->setObjectName(QStringLiteral("tab_3"));
    auto* privat = new QGridLayout(tab_3);
    privat->setObjectName(QStringLiteral("gridLayout_5"));
    groupBox = new QGroupBox(tab_3);
    groupBox->setObjectName(QStringLiteral("groupBox"));
    auto* inhalt = new QVBoxLayout(groupBox);
    enablePlugins = new QCheckBox(groupBox);
    enablePlugins->setObjectName(QStringLiteral("enablePlugins"));
    enablePlugins->setChecked(true);
    inhalt->addWidget(enablePlugins);
    enableJavascript = new QCheckBox(groupBox);
    enableJavascript->setObjectName(QStringLiteral("enableJavascript"));
    enableJavascript->setChecked(true);
    inhalt->addWidget(enableJavascript);
    privat->addWidget(groupBox, 0, 0);
    cookiesGroupBox = new QGroupBox(tab_3);
    cookiesGroupBox->setObjectName(QStringLiteral("cookiesGroupBox"));
    auto* kekse = new QGridLayout(cookiesGroupBox);
    label_7 = feldbeschriftung(cookiesGroupBox, "label_7");
    kekse->addWidget(label_7, 0, 0);
    sessionCookiesCombo = new QComboBox(cookiesGroupBox);
    sessionCookiesCombo->setObjectName(QStringLiteral("sessionCookiesCombo"));
    for (int i = 0; i < 3; ++i) sessionCookiesCombo->addItem(QString());
    kekse->addWidget(sessionCookiesCombo, 0, 1);
    label_8 = feldbeschriftung(cookiesGroupBox, "label_8");
    kekse->addWidget(label_8, 1, 0);
    persistentDataPath = new QLineEdit(cookiesGroupBox);
    persistentDataPath->setObjectName(QStringLiteral("persistentDataPath"));
    kekse->addWidget(persistentDataPath, 1, 1);
    privat->addWidget(cookiesGroupBox, 1, 0);
    privat->addItem(fuellung(), 2, 0);
    tabWidget->addTab(tab_3, QString());

    // Proxy
    tab_4 = new QWidget();
    tab_4->setObjectName(QStringLiteral("tab_4"));
    auto* vermittler = new QGridLayout(tab_4);
    vermittler->setObjectName(QStringLiteral("gridLayout_6"));
    proxySupport = new QGroupBox(tab_4);
    proxySupport->setObjectName(QStringLiteral("proxySupport"));
    // A checkable group box disables the widgets inside it while it is unchecked, so the proxy
    // fields can be edited only after the proxy is switched on.
    proxySupport->setCheckable(true);
    proxySupport->setChecked(false);
    auto* felder = new QGridLayout(proxySupport);
    label_9 = feldbeschriftung(proxySupport, "label_9");
    felder->addWidget(label_9, 0, 0);
    proxyType = new QComboBox(proxySupport);
    proxyType->setObjectName(QStringLiteral("proxyType"));
    for (int i = 0; i < 2; ++i) proxyType->addItem(QString());
    felder->addWidget(proxyType, 0, 1, 1, 2);
    label_10 = feldbeschriftung(proxySupport, "label_10");
    felder->addWidget(label_10, 1, 0);
    proxyHostName = new QLineEdit(proxySupport);
    proxyHostName->setObjectName(QStringLiteral("proxyHostName"));
    felder->addWidget(proxyHostName, 1, 1, 1, 2);
    label_12 = feldbeschriftung(proxySupport, "label_12");
    felder->addWidget(label_12, 2, 0);
    proxyPort = new QSpinBox(proxySupport);
    proxyPort->setObjectName(QStringLiteral("proxyPort"));
    // The maximum has to come before the value: a spin box starts with a maximum of 99 and would
    // cut 1080 down to that.
    proxyPort->setMaximum(10000);
    proxyPort->setValue(STANDARD_PROXYPORT);
    felder->addWidget(proxyPort, 2, 1);
    felder->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 2, 2);
    label_13 = feldbeschriftung(proxySupport, "label_13");
    felder->addWidget(label_13, 3, 0);
    proxyUserName = new QLineEdit(proxySupport);
    proxyUserName->setObjectName(QStringLiteral("proxyUserName"));
    felder->addWidget(proxyUserName, 3, 1, 1, 2);
    label_14 = feldbeschriftung(proxySupport, "label_14");
    felder->addWidget(label_14, 4, 0);
    proxyPassword = new QLineEdit(proxySupport);
    proxyPassword->setObjectName(QStringLiteral("proxyPassword"));
    proxyPassword->setEchoMode(QLineEdit::Password);
    felder->addWidget(proxyPassword, 4, 1, 1, 2);
    vermittler->addWidget(proxySupport, 0, 0);
    vermittler->addItem(fuellung(), 1, 0);
    tabWidget->addTab(tab_4, QString());

    // Advanced
    tab_5 = new QWidget();
    tab_5->setObjectName(QStringLiteral("tab_5"));
    auto* erweitert = new QGridLayout(tab_5);
    erweitert->setObjectName(QStringLiteral("gridLayout_7"));
    label_15 = new QLabel(tab_5);
    label_15->setObjectName(QStringLiteral("label_15"));
    erweitert->addWidget(label_15, 0, 0);
    httpUserAgent = new QLineEdit(tab_5);
    httpUserAgent->setObjectName(QStringLiteral("httpUserAgent"));
    erweitert->addWidget(httpUserAgent, 0, 1);
    label_16 = new QLabel(tab_5);
    label_16->setObjectName(QStringLiteral("label_16"));
    erweitert->addWidget(label_16, 1, 0);
    httpAcceptLanguage = new QLineEdit(tab_5);
    httpAcceptLanguage->setObjectName(QStringLiteral("httpAcceptLanguage"));
    erweitert->addWidget(httpAcceptLanguage, 1, 1);
    // Ties the label's shortcut to the field: the "&" in its text, set in retranslateUi(), makes
    // Alt+L move the focus into the Accept-Language field.
    label_16->setBuddy(httpAcceptLanguage);
    label_17 = new QLabel(tab_5);
    label_17->setObjectName(QStringLiteral("label_17"));
    erweitert->addWidget(label_17, 2, 0);
    userStyleSheet = new QPlainTextEdit(tab_5);
    userStyleSheet->setObjectName(QStringLiteral("userStyleSheet"));
    erweitert->addWidget(userStyleSheet, 2, 1);
    tabWidget->addTab(tab_5, QString());

    gridLayout->addWidget(tabWidget, 0, 0);
    buttonBox = new QDialogButtonBox(dialog);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    buttonBox->setOrientation(Qt::Horizontal);
    buttonBox->setStandardButtons(QDialogButtonBox::Cancel | QDialogButtonBox::Ok);
    gridLayout->addWidget(buttonBox, 1, 0);

    // Possible only now, since it writes to every caption, list entry and tab title created above.
    retranslateUi(dialog);
    // A provisional choice; loadDefaults() replaces it with the state of the web engine.
    faviconDownloadMode->setCurrentIndex(1);
    tabWidget->setCurrentIndex(0);
    // accept() is virtual, so OK ends up in SettingsDialog::accept() and saves first, although
    // only a QDialog is known here.
    QObject::connect(buttonBox, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttonBox, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    // Connects slots named on_<object name>_<signal> to the children of that name. It needs the
    // finished widget tree, with all pages already in the tab widget, and it finds the slots of
    // SettingsDialog because setupUi() is called from the body of that class's constructor.
    QMetaObject::connectSlotsByName(dialog);
}

// Sets texts only and leaves selections and field contents alone. The two font labels are the
// exception: they get sample texts, so a later call has to be followed by zeige_schriften() to
// show the chosen fonts again.
void Ui_Settings::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(tr_s("Settings"));
    label_3->setText(tr_s("Home:"));
    setHomeToCurrentPageButton->setText(tr_s("Set to current page"));
    label_4->setText(tr_s("Remove history items:"));
    // The macro only marks the texts for the translation tools; the translation itself happens in
    // the loop below. The order has to follow VERLAUF_TAGE, because the position in the list
    // decides how many days are stored.
    const char* verlauf[] = {QT_TRANSLATE_NOOP("Settings", "After one day"),
                             QT_TRANSLATE_NOOP("Settings", "After one week"),
                             QT_TRANSLATE_NOOP("Settings", "After two weeks"),
                             QT_TRANSLATE_NOOP("Settings", "After one month"),
                             QT_TRANSLATE_NOOP("Settings", "After one year"),
                             QT_TRANSLATE_NOOP("Settings", "Manually")};
    for (int i = 0; i < 6; ++i) expireHistory->setItemText(i, tr_s(verlauf[i]));
    label_5->setText(tr_s("Save downloads to:"));
    label_6->setText(tr_s("Open links from applications:"));
    openLinksIn->setItemText(0, tr_s("In a tab in the current window"));
    openLinksIn->setItemText(1, tr_s("In a new window"));
    label_11->setText(tr_s("Favicon download mode:"));
    faviconDownloadMode->setItemText(0, tr_s("Disable icons"));
    faviconDownloadMode->setItemText(1, tr_s("Enable favicons"));
    faviconDownloadMode->setItemText(2, tr_s("Enable favicons and touch icons"));
    enableScrollAnimator->setText(tr_s("Enable Scroll Animator"));
    // Asking for the page's index instead of writing a fixed number keeps titles and pages
    // together if tabs are moved.
    tabWidget->setTabText(tabWidget->indexOf(tab), tr_s("General"));

    label->setText(tr_s("Standard font:"));
    // Shown only until loadDefaults() has read the real fonts.
    standardLabel->setText(tr_s("Times 16"));
    standardFontButton->setText(tr_s("Select..."));
    label_2->setText(tr_s("Fixed-width font:"));
    fixedLabel->setText(tr_s("Courier 13"));
    fixedFontButton->setText(tr_s("Select..."));
    tabWidget->setTabText(tabWidget->indexOf(tab_2), tr_s("Appearance"));

    groupBox->setTitle(tr_s("Web Content"));
    enablePlugins->setText(tr_s("Enable Plugins"));
    enableJavascript->setText(tr_s("Enable Javascript"));
    cookiesGroupBox->setTitle(tr_s("Cookies"));
    label_7->setText(tr_s("Persistent Cookie Policy"));
    sessionCookiesCombo->setItemText(0, tr_s("Treat all cookies as session cookies"));
    sessionCookiesCombo->setItemText(1, tr_s("Allow persistent cookies"));
    sessionCookiesCombo->setItemText(2, tr_s("Treat all cookies as persistent cookies"));
    label_8->setText(tr_s("Persistent Data Path:"));
    tabWidget->setTabText(tabWidget->indexOf(tab_3), tr_s("Privacy"));

    proxySupport->setTitle(tr_s("Enable proxy"));
    label_9->setText(tr_s("Type:"));
    proxyType->setItemText(0, tr_s("Socks5"));
    proxyType->setItemText(1, tr_s("Http"));
    label_10->setText(tr_s("Host:"));
    label_12->setText(tr_s("Port:"));
    label_13->setText(tr_s("User Name:"));
    label_14->setText(tr_s("Password:"));
    tabWidget->setTabText(tabWidget->indexOf(tab_4), tr_s("Proxy"));

    label_15->setText(tr_s("HTTP User-Agent:"));
    label_16->setText(tr_s("HTTP Accept-&Language:"));
    label_17->setText(tr_s("Style Sheet:"));
    tabWidget->setTabText(tabWidget->indexOf(tab_5), tr_s("Advanced"));
}

// The order counts: setupUi() creates the widgets everything else touches, and loadFromSettings()
// uses what loadDefaults() put into the fields as fallback for missing keys. Swapped, the engine's
// values would overwrite the stored ones.
SettingsDialog::SettingsDialog(QWidget* parent) : QDialog(parent), ui(new Ui_Settings)
{
    ui->setupUi(this);
    connect(ui->setHomeToCurrentPageButton, &QPushButton::clicked, this, &SettingsDialog::setHomeToCurrentPage);
    connect(ui->standardFontButton, &QPushButton::clicked, this, &SettingsDialog::chooseFont);
    connect(ui->fixedFontButton, &QPushButton::clicked, this, &SettingsDialog::chooseFixedFont);
    // One filter serves both fields. It is a child of the dialog and is deleted with it. Only
    // these two fields get it, as they alone have slots that act when editing ends.
    auto* enter = new EnterWendetAn(this);
    ui->httpUserAgent->installEventFilter(enter);
    ui->httpAcceptLanguage->installEventFilter(enter);
    loadDefaults();
    loadFromSettings();
}

// Frees the Ui_Settings object, which deletes no widgets itself; those go as children of the
// dialog.
SettingsDialog::~SettingsDialog() = default;

// Saves while the fields still hold the user's input, then closes the dialog with the result
// Accepted.
void SettingsDialog::accept()
{
    saveToSettings();
    QDialog::accept();
}

// Brings both labels in line with the font members. Each change to fstandard_font or ffixed_font
// has to be followed by this call, or the form shows an old font while the new one is saved.
void SettingsDialog::zeige_schriften()
{
    ui->standardLabel->setText(schrifttext(fstandard_font));
    ui->fixedLabel->setText(schrifttext(ffixed_font));
}

// Changes only the form and the two font members, never the store. Home page, history, link
// target, proxy and style sheet have no counterpart here; loadFromSettings() brings fallbacks of
// its own for them.
void SettingsDialog::loadDefaults()
{
    QWebEngineSettings* web = QWebEngineSettings::defaultSettings();
    QWebEngineProfile* profil = QWebEngineProfile::defaultProfile();

    fstandard_font = QFont(web->fontFamily(QWebEngineSettings::StandardFont),
                           web->fontSize(QWebEngineSettings::DefaultFontSize));
    ffixed_font = QFont(web->fontFamily(QWebEngineSettings::FixedFont),
                        web->fontSize(QWebEngineSettings::DefaultFixedFontSize));
    zeige_schriften();

    // The desktop folder is only a suggestion. It is shown when no folder is stored, and
    // saveToSettings() does not write it unless the user changes it.
    ui->downloadsLocation->setText(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));

    ui->enableJavascript->setChecked(web->testAttribute(QWebEngineSettings::JavascriptEnabled));
    ui->enablePlugins->setChecked(web->testAttribute(QWebEngineSettings::PluginsEnabled));
    ui->enableScrollAnimator->setChecked(web->testAttribute(QWebEngineSettings::ScrollAnimatorEnabled));

    ui->persistentDataPath->setText(profil->persistentStoragePath());
    // The policy serves directly as list position: the engine's values 0, 1 and 2 stand for no,
    // allowed and forced persistent cookies, in the order of the list entries.
    ui->sessionCookiesCombo->setCurrentIndex(profil->persistentCookiesPolicy());
    ui->httpUserAgent->setText(profil->httpUserAgent());
    // Taken from the system's languages, not from the profile like the user agent above.
    ui->httpAcceptLanguage->setText(localeAcceptLanguage());

    // Two engine switches become one list position. Without automatic icon loading it is 0,
    // whatever the touch icon switch says; with it, touch icons on gives 2 and off gives 1.
    if (!web->testAttribute(QWebEngineSettings::AutoLoadIconsForPage))
        ui->faviconDownloadMode->setCurrentIndex(0);
    else
        ui->faviconDownloadMode->setCurrentIndex(web->testAttribute(QWebEngineSettings::TouchIconsEnabled) ? 2 : 1);
}

// Lays stored values over the form. Most keys name the field's present content as fallback, so a
// missing key leaves that field as it was. Home page, style sheet and proxy fall back to fixed
// values instead, which clears or resets them. Each beginGroup() needs its endGroup(), or the next
// group would be nested inside it.
void SettingsDialog::loadFromSettings()
{
    QSettings settings;
    settings.beginGroup(QStringLiteral("MainWindow"));
    ui->homeLineEdit->setText(settings.value(QStringLiteral("home"), QString()).toString());
    settings.endGroup();

    settings.beginGroup(QStringLiteral("history"));
    // A missing key reads as 0 days, which is not in the table, so the list then shows "Manually".
    ui->expireHistory->setCurrentIndex(verlauf_index(settings.value(QStringLiteral("historyExpire")).toInt()));
    settings.endGroup();

    settings.beginGroup(QStringLiteral("downloadmanager"));
    ui->downloadsLocation->setText(
        settings.value(QStringLiteral("downloadDirectory"), ui->downloadsLocation->text()).toString());
    settings.endGroup();
    // Has to follow the setText() above, since it records what the user gets to see, whether
    // stored or suggested. saveToSettings() compares against it.
    fgeladener_downloadordner = ui->downloadsLocation->text();

    settings.beginGroup(QStringLiteral("general"));
    ui->openLinksIn->setCurrentIndex(
        settings.value(QStringLiteral("openLinksIn"), ui->openLinksIn->currentIndex()).toInt());
    settings.endGroup();

    settings.beginGroup(QStringLiteral("websettings"));
    // The font is stored as a whole QFont value, not as text, hence the cast back from the
    // variant.
    ffixed_font = qvariant_cast<QFont>(settings.value(QStringLiteral("fixedFont"), ffixed_font));
    fstandard_font = qvariant_cast<QFont>(settings.value(QStringLiteral("standardFont"), fstandard_font));
    // Needed after both reads, because the labels still show the fonts from loadDefaults().
    zeige_schriften();
    ui->enableJavascript->setChecked(
        settings.value(QStringLiteral("enableJavascript"), ui->enableJavascript->isChecked()).toBool());
    ui->enablePlugins->setChecked(
        settings.value(QStringLiteral("enablePlugins"), ui->enablePlugins->isChecked()).toBool());
    ui->userStyleSheet->setPlainText(settings.value(QStringLiteral("userStyleSheet")).toString());
    ui->enableScrollAnimator->setChecked(
        settings.value(QStringLiteral("enableScrollAnimator"), ui->enableScrollAnimator->isChecked()).toBool());
    ui->httpUserAgent->setText(
        settings.value(QStringLiteral("httpUserAgent"), ui->httpUserAgent->text()).toString());
    ui->httpAcceptLanguage->setText(
        settings.value(QStringLiteral("httpAcceptLanguage"), ui->httpAcceptLanguage->text()).toString());
    ui->faviconDownloadMode->setCurrentIndex(
        settings.value(QStringLiteral("faviconDownloadMode"), ui->faviconDownloadMode->currentIndex()).toInt());
    settings.endGroup();

    settings.beginGroup(QStringLiteral("cookies"));
    ui->sessionCookiesCombo->setCurrentIndex(
        settings.value(QStringLiteral("persistentCookiesPolicy"), ui->sessionCookiesCombo->currentIndex()).toInt());
    ui->persistentDataPath->setText(
        settings.value(QStringLiteral("persistentDataPath"), ui->persistentDataPath->text()).toString());
    settings.endGroup();

    settings.beginGroup(QStringLiteral("proxy"));
    ui->proxySupport->setChecked(settings.value(QStringLiteral("enabled"), false).toBool());
    ui->proxyType->setCurrentIndex(settings.value(QStringLiteral("type"), 0).toInt());
    ui->proxyHostName->setText(settings.value(QStringLiteral("hostName")).toString());
    ui->proxyPort->setValue(settings.value(QStringLiteral("port"), STANDARD_PROXYPORT).toInt());
    ui->proxyUserName->setText(settings.value(QStringLiteral("userName")).toString());
    // The stored password is decoded into a separate string first. If that fails, the string is
    // cleared, so the field comes up empty rather than with whatever the call left behind.
    CQString kennwort;
    if (!lies_geheimnis(CQString(settings.value(QStringLiteral("password")).toString()), kennwort, nullptr,
                        /*klartext_erlaubt=*/true))
        kennwort.clear();
    ui->proxyPassword->setText(kennwort);
    settings.endGroup();
}

// Writes the whole form, changed or not, except for the download folder. It does not close the
// dialog and can be called on its own. The web settings are reapplied only at the end, when all
// groups are written.
void SettingsDialog::saveToSettings()
{
    QSettings settings;
    settings.beginGroup(QStringLiteral("MainWindow"));
    settings.setValue(QStringLiteral("home"), ui->homeLineEdit->text());
    settings.endGroup();

    settings.beginGroup(QStringLiteral("general"));
    // The list position itself is stored, as it is for icon mode, cookie policy and proxy type.
    // Reordering the entries of one of these lists would change the meaning of values already
    // stored.
    settings.setValue(QStringLiteral("openLinksIn"), ui->openLinksIn->currentIndex());
    settings.endGroup();

    settings.beginGroup(QStringLiteral("history"));
    // Days go into the store, not the position: "After two weeks" is position 2 and is saved as
    // 14. loadFromSettings() turns it back with verlauf_index().
    settings.setValue(QStringLiteral("historyExpire"), verlauf_tage(ui->expireHistory->currentIndex()));
    settings.endGroup();

    // Only an edited folder: while the key is absent the downloads start
    // in the folder of the file.
    if (ui->downloadsLocation->text() != fgeladener_downloadordner) {
        settings.beginGroup(QStringLiteral("downloadmanager"));
        settings.setValue(QStringLiteral("downloadDirectory"), ui->downloadsLocation->text());
        settings.endGroup();
        // The saved folder becomes the new point of comparison, so a second save without a further
        // edit leaves the key alone.
        fgeladener_downloadordner = ui->downloadsLocation->text();
    }

    settings.beginGroup(QStringLiteral("websettings"));
    settings.setValue(QStringLiteral("fixedFont"), ffixed_font);
    settings.setValue(QStringLiteral("standardFont"), fstandard_font);
    settings.setValue(QStringLiteral("enableJavascript"), ui->enableJavascript->isChecked());
    settings.setValue(QStringLiteral("enablePlugins"), ui->enablePlugins->isChecked());
    settings.setValue(QStringLiteral("enableScrollAnimator"), ui->enableScrollAnimator->isChecked());
    settings.setValue(QStringLiteral("userStyleSheet"), ui->userStyleSheet->toPlainText());
    settings.setValue(QStringLiteral("httpUserAgent"), ui->httpUserAgent->text());
    settings.setValue(QStringLiteral("httpAcceptLanguage"), ui->httpAcceptLanguage->text());
    settings.setValue(QStringLiteral("faviconDownloadMode"), ui->faviconDownloadMode->currentIndex());
    settings.endGroup();

    settings.beginGroup(QStringLiteral("cookies"));
    settings.setValue(QStringLiteral("persistentCookiesPolicy"), ui->sessionCookiesCombo->currentIndex());
    settings.setValue(QStringLiteral("persistentDataPath"), ui->persistentDataPath->text());
    settings.endGroup();

    settings.beginGroup(QStringLiteral("proxy"));
    settings.setValue(QStringLiteral("enabled"), ui->proxySupport->isChecked());
    settings.setValue(QStringLiteral("type"), ui->proxyType->currentIndex());
    settings.setValue(QStringLiteral("hostName"), ui->proxyHostName->text());
    // Written as text, such as "1080"; toInt() turns it back into a number on loading.
    settings.setValue(QStringLiteral("port"), QString::number(ui->proxyPort->value()));
    settings.setValue(QStringLiteral("userName"), ui->proxyUserName->text());
    // Never in clear: without a key nothing is stored.
    settings.setValue(QStringLiteral("password"),
                      QString(speichere_geheimnis(CQString(ui->proxyPassword->text()), EGeheimnis::benutzer)));
    settings.endGroup();
    // Writes pending changes out now instead of at some later point, so the store is up to date
    // before the settings are reapplied.
    settings.sync();

    BrowserApplication::reapplyWebSettings();
}

// Works only when the dialog's parent is a browser main window that has a current view; otherwise
// the field keeps its text. The address is merely entered in the field and reaches the store with
// the next save.
void SettingsDialog::setHomeToCurrentPage()
{
    auto* fenster = qobject_cast<BrowserMainWindow*>(parentWidget());
    if (!fenster) return;
    if (WebView* view = fenster->currentView()) ui->homeLineEdit->setText(view->gib_url().toString());
}

// Opens the font dialog with the present font selected. Cancelling leaves ok false and the member
// untouched; a choice is kept in the member and stored only on saving.
void SettingsDialog::chooseFont()
{
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, fstandard_font, this);
    if (!ok) return;
    fstandard_font = font;
    zeige_schriften();
}

// Same course as chooseFont(), but for the fixed-width font.
void SettingsDialog::chooseFixedFont()
{
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, ffixed_font, this);
    if (!ok) return;
    ffixed_font = font;
    zeige_schriften();
}

// Connected by its name alone: renaming this slot or the object httpUserAgent would cut the link
// without a compile error. It acts on the default profile at once, before OK, and leaves the store
// to saveToSettings().
void SettingsDialog::on_httpUserAgent_editingFinished()
{
    QWebEngineProfile::defaultProfile()->setHttpUserAgent(ui->httpUserAgent->text());
}

// Bound by name in the same way, to the object httpAcceptLanguage.
void SettingsDialog::on_httpAcceptLanguage_editingFinished()
{
    QWebEngineProfile::defaultProfile()->setHttpAcceptLanguage(ui->httpAcceptLanguage->text());
}

QString localeAcceptLanguage()
{
    return localeAcceptLanguage(QLocale::system().uiLanguages());
}

// The list is taken in order of preference, and the weights fall in even steps of 1/n. With de-DE,
// de and en the step is 0.33 and the result is "de-DE, de;q=0.67, en;q=0.33". A single language
// comes back without a weight.
QString localeAcceptLanguage(const QStringList& uiLanguages)
{
    const int n = uiLanguages.size();
    // An empty list has no first element and would make the step below a division by zero.
    if (n == 0) return QString();
    QString ergebnis = uiLanguages.at(0);
    const float schritt = 1.0f / static_cast<float>(n);
    // The first language implicitly weighs 1, so the second starts one step lower.
    float gewicht = 1.0f - schritt;
    for (int i = 1; i < n; ++i) {
        // QString::number() writes a decimal point whatever the system locale is, as the header
        // syntax requires; a decimal comma would read as a separator between languages.
        ergebnis += QStringLiteral(", ") + uiLanguages.at(i) + QStringLiteral(";q=") +
                    QString::number(static_cast<double>(gewicht), 'f', 2);
        // Lowered only after use, so the last language ends at about 1/n and not at zero.
        gewicht -= schritt;
    }
    return ergebnis;
}
