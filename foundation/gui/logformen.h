// Forms of the job log windows: "ui_cdiaglogbase" (dialog, with action
// line) and "widgetlog" (widget, without).
#pragma once

#include <QWidget>

// Forward declarations are enough for the pointers below; code that uses the widgets has to
// include their headers itself.
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QProgressBar;
class QPushButton;
class QSpacerItem;
class QTextBrowser;

// The pointers are null until setupUi has run and do not own the widgets, which belong to form and
// go with it. The member names are a contract: the templates in logformen.cpp and binde_logform
// reach them by name.
class Ui_cdiaglogbase {
public:
    QGridLayout* gridLayout = nullptr;
    QHBoxLayout* hboxLayout1 = nullptr;
    QLabel* ficonlabel = nullptr;
    QLabel* fueberschrift = nullptr;
    QLabel* fdata = nullptr;
    QTextBrowser* ftextbroser = nullptr;
    // The one member that Ui_widgetlog lacks.
    QTextBrowser* faktionszeile = nullptr;
    QProgressBar* fprogressbar = nullptr;
    QHBoxLayout* hboxLayout = nullptr;
    QPushButton* pb_drucken = nullptr;
    QPushButton* pb_speichern = nullptr;
    QSpacerItem* spacer = nullptr;
    QPushButton* fbutton3 = nullptr;
    QPushButton* fbutton2 = nullptr;
    QPushButton* fbuttonok = nullptr;

    void setupUi(QWidget* form);
    void retranslateUi(QWidget* form);
};

// Shares no base class with Ui_cdiaglogbase, so a widget added to the shared templates has to be
// declared in both classes.
class Ui_widgetlog {
public:
    QGridLayout* gridLayout = nullptr;
    QHBoxLayout* hboxLayout1 = nullptr;
    QLabel* ficonlabel = nullptr;
    QLabel* fueberschrift = nullptr;
    QLabel* fdata = nullptr;
    QTextBrowser* ftextbroser = nullptr;
    QProgressBar* fprogressbar = nullptr;
    QHBoxLayout* hboxLayout = nullptr;
    QPushButton* pb_drucken = nullptr;
    QPushButton* pb_speichern = nullptr;
    QSpacerItem* spacer = nullptr;
    QPushButton* fbutton3 = nullptr;
    QPushButton* fbutton2 = nullptr;
    QPushButton* fbuttonok = nullptr;

    void setupUi(QWidget* form);
    void retranslateUi(QWidget* form);
};
