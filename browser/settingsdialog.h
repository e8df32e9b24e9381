// The browser's preferences: home page, history, downloads, links from
// other programs, icons, fonts, web content, cookies, proxy, user agent,
// Accept-Language and a user style sheet, kept in the default settings
// store and applied to the web engine on OK.
#pragma once

#include <QDialog>
#include <QFont>
#include <QStringList>

#include <memory>

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QWidget;

// The form "Settings".
class Ui_Settings {
public:
    QGridLayout* gridLayout = nullptr;
    QTabWidget* tabWidget = nullptr;
    QWidget* tab = nullptr;
    QLabel* label_3 = nullptr;
    QLineEdit* homeLineEdit = nullptr;
    QPushButton* setHomeToCurrentPageButton = nullptr;
    QLabel* label_4 = nullptr;
    QComboBox* expireHistory = nullptr;
    QLabel* label_5 = nullptr;
    QLineEdit* downloadsLocation = nullptr;
    QLabel* label_6 = nullptr;
    QComboBox* openLinksIn = nullptr;
    QLabel* label_11 = nullptr;
    QComboBox* faviconDownloadMode = nullptr;
    QCheckBox* enableScrollAnimator = nullptr;
    QWidget* tab_2 = nullptr;
    QLabel* label = nullptr;
    QLabel* standardLabel = nullptr;
    QPushButton* standardFontButton = nullptr;
    QLabel* label_2 = nullptr;
    QLabel* fixedLabel = nullptr;
    QPushButton* fixedFontButton = nullptr;
    QWidget* tab_3 = nullptr;
    QGroupBox* groupBox = nullptr;
    QCheckBox* enablePlugins = nullptr;
    QCheckBox* enableJavascript = nullptr;
    QGroupBox* cookiesGroupBox = nullptr;
    QLabel* label_7 = nullptr;
    QComboBox* sessionCookiesCombo = nullptr;
    QLabel* label_8 = nullptr;
    QLineEdit* persistentDataPath = nullptr;
    QWidget* tab_4 = nullptr;
    QGroupBox* proxySupport = nullptr;
    QLabel* label_9 = nullptr;
    QComboBox* proxyType = nullptr;
    QLabel* label_10 = nullptr;
    QLineEdit* proxyHostName = nullptr;
    QLabel* label_12 = nullptr;
    QSpinBox* proxyPort = nullptr;
    QLabel* label_13 = nullptr;
    QLineEdit* proxyUserName = nullptr;
    QLabel* label_14 = nullptr;
    QLineEdit* proxyPassword = nullptr;
    QWidget* tab_5 = nullptr;
    QLabel* label_15 = nullptr;
    QLineEdit* httpUserAgent = nullptr;
    QLabel* label_16 = nullptr;
    QLineEdit* httpAcceptLanguage = nullptr;
    QLabel* label_17 = nullptr;
    QPlainTextEdit* userStyleSheet = nullptr;
    QDialogButtonBox* buttonBox = nullptr;

    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};

class SettingsDialog : public QDialog {
    Q_OBJECT
public:
    explicit SettingsDialog(QWidget* parent = nullptr);
    ~SettingsDialog() override;

    QFont gib_standardschrift() const { return fstandard_font; }
    QFont gib_festbreitenschrift() const { return ffixed_font; }

    void accept() override;

public slots:
    // Fields from the web engine's current values, then from the store;
    // the store written and applied.
    void loadDefaults();
    void loadFromSettings();
    void saveToSettings();

    void setHomeToCurrentPage();
    void chooseFont();
    void chooseFixedFont();

private slots:
    void on_httpUserAgent_editingFinished();
    void on_httpAcceptLanguage_editingFinished();

private:
    void zeige_schriften();

    std::unique_ptr<Ui_Settings> ui;
    QFont fstandard_font;
    QFont ffixed_font;
    // The download folder as shown after loading: only an edited one is stored.
    QString fgeladener_downloadordner;
};

// The Accept-Language value of the system locale's UI languages.
QString localeAcceptLanguage();
// The same for the given languages: the first unweighted, the others with
// falling weights.
QString localeAcceptLanguage(const QStringList& uiLanguages);
