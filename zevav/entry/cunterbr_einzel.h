// One supply stage of a fault in its own row with the row's column titles,
// run modally where the entry form shows the stage list: a new stage, a
// stage of the list, or a template stage for several stages.
#pragma once

#include "foundation/widgets/cdialog.h"

#include <QSize>

class CStoerung;
class CUnterbrechContainerWidget;
class CUnterbrechungModus;
class CVersorgungsstufen;
class QCheckBox;
class QFrame;
class QGridLayout;
class QPushButton;

class CUnterbr_Einzel : public CDialog {
    Q_OBJECT
public:
    // The dialog deletes itself when it is closed.
    CUnterbr_Einzel(QWidget* eltern, const CQString& titel, bool modal, Qt::WindowFlags flags, CStoerung* astoerung,
                    CVersorgungsstufen* astufe, CUnterbrechContainerWidget* abesitzer, QWidget* aform, bool aneu);
    ~CUnterbr_Einzel() override;

    // The choices of the last dialog (a template stage's end and times).
    static bool ist_ohne_endzeit();
    static bool ist_mit_zeiten();

    // The size the list mode gives the dialog for the fault (its own size
    // when no rule fits).
    static QSize gib_vorgabegroesse(const CStoerung& st, const QSize& eigene);

    CVersorgungsstufen* gib_stufe() const { return fstufe; }
    CUnterbrechungModus* gib_modus() const { return fmodus; }
    CUnterbrechContainerWidget* gib_container() const { return fcontainer; }

    QGridLayout* gridLayout = nullptr;
    QFrame* frame = nullptr;
    QPushButton* beginnButton = nullptr;
    QCheckBox* endzeitBox = nullptr;
    QCheckBox* ohneEndzeitBox = nullptr;
    QCheckBox* mitZeitenBox = nullptr;
    QPushButton* buttonCancel = nullptr;

public slots:
    void SchliessenSlot();

protected slots:
    void beginnButtonSlot();
    void ohneEndzeitBoxSlot(int aval);
    void mitZeitenBoxSlot(int aval);
    void EndzeitBoxSlot(int aval);

protected:
    void closeEvent(QCloseEvent* ereignis) override;

private:
    void beende();

    CStoerung* fstoerung = nullptr;
    CVersorgungsstufen* fstufe = nullptr;
    CVersorgungsstufen* fkopie = nullptr;
    CUnterbrechContainerWidget* fbesitzer = nullptr;
    QWidget* fform = nullptr;
    CUnterbrechContainerWidget* fcontainer = nullptr;
    CUnterbrechungModus* fmodus = nullptr;
    int fendzeit_status = 0;
    bool fneu = false;
    bool fbeendet = false;
};

// Serves the single-stage dialog to the list mode and the stage list.
void registriere_stufendialog();
