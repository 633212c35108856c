#pragma once
// How series go into a column file (".spp"): each element's series kept together, and then
// either the measured series' hours (interpolating) or the hours the series share.
#include <QDialog>
#include <QFrame>

class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

class TFrameOpcionesExportacionSPP : public QFrame {
    Q_OBJECT
public:
    // Not kept together; the hour choices hidden, the shared hours chosen.
    explicit TFrameOpcionesExportacionSPP(QWidget* padre = nullptr);

    bool GetMantenerJuntas() const;
    bool GetHorasComunes() const;

public slots:
    // The hour choices show exactly while the series are kept together.
    void CheckBoxMantenerSeriesElementoJuntasClick();

private:
    QCheckBox* CheckBoxMantenerSeriesElementoJuntas;
    QGroupBox* RadioGroupCreacionRegistros;
    QRadioButton* RadioButtonInterpolar;
    QRadioButton* RadioButtonHorasComunes;
};

class TFormOpcionesExportacionSPP : public QDialog {
    Q_OBJECT
public:
    // The answer starts as yes; only "Cancelar" makes it no.
    explicit TFormOpcionesExportacionSPP(QWidget* duenio);

    bool GetMantenerJuntas() const { return FrameOpcionesExportacionSPP->GetMantenerJuntas(); }
    bool GetHorasComunes() const { return FrameOpcionesExportacionSPP->GetHorasComunes(); }
    bool GetRespuesta() const { return respuesta_; }

private:
    TFrameOpcionesExportacionSPP* FrameOpcionesExportacionSPP;
    QPushButton* BtnAceptar;
    QPushButton* BtnCancelar;
    bool respuesta_ = true;
};
