// The designer part of the sectors' forwarding page: nine notification rows
// (caption, name as line edit and, in rows 1 to 4, 8 and 9, also as list,
// time, take-over and clear button) and three closing times. No behaviour;
// the page connects and fills it.
#pragma once

#include <QSize>

#include <array>

class CComboBox;
class CDatumLineEdit2;
class CLineEdit;
class QFrame;
class QString;
class QGridLayout;
class QLabel;
class QPushButton;
class QSpacerItem;
class QWidget;

// What differs between the sectors; the texts must live as long as the page
// (string literals).
struct SSektorWeiterleitungsnamen {
    const char* kontext = "";
    const char* titel = nullptr;
    QSize groesse;
    const char* zeilengrid = "";
    const char* abschlussgrid = "";
    // The inner grid of each row that has a list; null for rows 5 to 7.
    std::array<const char*, 9> innengrids{};
    // Tooltip of the clear buttons; null for none.
    const char* leeren_tipp = nullptr;
    int letzte_spacerbreite = 220;
};

// The widgets that every sector's forwarding form has under the same names:
// notification rows 1 to 9 at the indices 0 to 8 (lists and inner grids
// null where a row has none) and the three closing times.
struct SSektorWeiterleitungsfelder {
    // The shared texts under the form's translation context; the clear
    // buttons get the tooltip leeren_tipp (none for null).
    void uebersetze(const char* kontext, const char* leeren_tipp);

    // The row buttons: at most as wide as given, the height follows the font.
    static QPushButton* zeilenknopf(QWidget* seite, const QString& name, int breite);
    // An inner grid without margins.
    static QGridLayout* innengrid(const char* name);

    std::array<QLabel*, 9> textLabel{};
    std::array<CLineEdit*, 9> fan{};
    std::array<CComboBox*, 9> ean{};
    std::array<QLabel*, 9> Lum{};
    std::array<CDatumLineEdit2*, 9> fum{};
    std::array<QPushButton*, 9> fanpB{};
    std::array<QPushButton*, 9> fanC{};
    QFrame* line27 = nullptr;
    QLabel* Lgefahrenabwehr = nullptr;
    CDatumLineEdit2* fgefahrenabwehr = nullptr;
    QPushButton* fgefahrenabwehrpB = nullptr;
    QPushButton* fgefahrenabwehrC = nullptr;
    QLabel* Labgeschlossen = nullptr;
    CDatumLineEdit2* fabgeschlossen = nullptr;
    QPushButton* fabgeschlossenpB = nullptr;
    QPushButton* fabgeschlossenC = nullptr;
    QLabel* Larbeit_erledigt = nullptr;
    CDatumLineEdit2* farbeit_erledigt = nullptr;
    QPushButton* farbeit_erledigtpB = nullptr;
    QPushButton* farbeit_erledigtC = nullptr;
};

class ui_SektorWeiterleitung : public SSektorWeiterleitungsfelder {
public:
    void setupUi(QWidget* seite, const SSektorWeiterleitungsnamen& namen);
    void retranslateUi(QWidget* seite);

    QGridLayout* gridLayout = nullptr;
    QGridLayout* zeilengrid = nullptr;
    std::array<QGridLayout*, 9> zeilengrids{};
    QSpacerItem* spacer_rechts = nullptr;
    QGridLayout* abschlussgrid = nullptr;
    QSpacerItem* spacer_unten = nullptr;

private:
    SSektorWeiterleitungsnamen fnamen;
};
