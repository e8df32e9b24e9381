// The document store of records (one folder per sector; a record keeps
// stored names "D<n>.<suffix>" under its prefix and their descriptions)
// and the small dialog in which the user confirms a file and describes it.
#pragma once

#include "foundation/steuer/cqstring.h"

#include <QDialog>

class CLineEdit;
class CQTableView;
class QGridLayout;
class QLabel;
class QPushButton;

// Copies every file of ordner whose name begins with quell_prefix into
// ziel_ordner (ordner when empty) under ziel_prefix + the rest of its name;
// an existing target or a new name leading out of the folder is not
// written. One "Fehler beim Kopieren von '%1' nach '%2'<BR>" per failure,
// empty when all went well or when ordner is empty (nothing copied).
CQString kopiere_dokumente(const CQString& ordner, const CQString& quell_prefix, const CQString& ziel_prefix,
                           const CQString& ziel_ordner);
// Deletes every file of ordner whose name begins with prefix (any case);
// nothing for an empty folder; refused for an empty prefix.
CQString loesche_dokumente(const CQString& ordner, const CQString& prefix);
// The path of a document name inside the folder, or empty when the folder
// is empty or the name would lead out of it (separators, "..", a link
// pointing elsewhere).
CQString gib_dokumentpfad(const CQString& ordner, const CQString& name);

class CDocUpload : public QDialog {
    Q_OBJECT
public:
    CDocUpload(CQTableView* liste, QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());
    ~CDocUpload() override;

    static void setze_dokumentenordner(const CQString& ordner);
    static CQString gib_dokumentenordner();

    void setze_prefix(const CQString& prefix) { fprefix = prefix; }
    void setze_datei(const CQString& pfad);
    CQString gib_datei() const { return fdatei; }
    void setze_beschreibung(const CQString& text);
    CQString gib_beschreibung() const;
    void setze_modus(bool uebernehmen);
    bool gib_modus() const { return fuebernehmen; }
    // Copies the file of the file field into the folder under the next free
    // stored name (then in gib_datei); a temporary source is deleted after.
    // Refused without a folder or with a prefix leading out of it.
    bool speichere_dokument(const bool* temporaer);
    void pruefe_eingaben();

public slots:
    void upload_doc();
    void filedesc_slot();

private:
    void baue_form();

    QGridLayout* gridLayout = nullptr;
    QLabel* textfileLabel = nullptr;
    CLineEdit* linefileEdit = nullptr;
    QPushButton* psearchButton = nullptr;
    QLabel* textdescLabel = nullptr;
    CLineEdit* linedescEdit = nullptr;
    QPushButton* pokButton = nullptr;
    QPushButton* pbreakButton = nullptr;

    CQString fdatei;
    CQString fprefix;
    CQTableView* fliste = nullptr;
    bool fuebernehmen = false;
};
