#pragma once
// The design wizard: the single instance of each of its forms, made on first use and kept
// until the wizard goes, and the moves from one step to the next.
#include <QPointer>
#include <QWidget>
#include <map>
#include <string>

#include "interfaz/servicios/ServiciosInterfaz.h"

class TFormDisenoOPUS;
class TFormDisenoParaGeneral;
class TFormOpcionesDiseno;
class TFormResultadoDiseno;
class TFormResultadosAlgoGeneticos;
class TFormValoresAlgoritmosGene;
class TFormValoresBusArmonica;
class TFormValoresOPUS;
class TFormValoresSOGH;
struct TOpcionesDiseno;

class TAsistenteDiseno {
public:
    // The forms' owner is Duenio (the main window); without one the wizard frees them.
    TAsistenteDiseno(TServiciosInterfaz& Servicios, QWidget* Duenio);
    ~TAsistenteDiseno();
    TAsistenteDiseno(const TAsistenteDiseno&) = delete;
    TAsistenteDiseno& operator=(const TAsistenteDiseno&) = delete;

    TServiciosInterfaz& Servicios() const { return servicios_; }

    // A design button of the main window: the method's option form, initialised and shown modally.
    void Iniciar(const std::string& Clave);
    // The option form of a method key; null for an unknown key.
    TFormOpcionesDiseno* FormOpciones(const std::string& Clave);
    TFormDisenoOPUS& FormOPUS();
    TFormDisenoParaGeneral& FormParaGeneral();
    TFormValoresOPUS& FormValoresOPUS();
    TFormValoresSOGH& FormValoresSOGH();
    TFormValoresAlgoritmosGene& FormValoresGenetico();
    TFormValoresBusArmonica& FormValoresArmonia();
    TFormResultadoDiseno& FormResultado();
    TFormResultadosAlgoGeneticos& FormResultadosAG();

    // From an option form that has closed: the general parameters form of the method, shown
    // without modality once it has taken the method's options; an error stops it unshown.
    void IrAParametrosGenerales(const std::string& Clave);
    // From the general parameters: the method's value form, initialised and shown without
    // modality, or the results of quick design and increase/decrease; an unknown key opens
    // nothing.
    void IrAPasoSiguiente(const std::string& Clave, const TOpcionesDiseno& Opciones, const std::string& Redondeo);
    // The results of the method, run or collected first, then shown; a failure shows nothing.
    void MostrarResultados(const std::string& Clave, bool Modal);

private:
    template <class TForm>
    TForm& Crear(QPointer<TForm>& Forma);

    TServiciosInterfaz& servicios_;
    QPointer<QWidget> duenio_;
    std::map<std::string, QPointer<TFormOpcionesDiseno>> opciones_;
    QPointer<TFormDisenoParaGeneral> paraGeneral_;
    QPointer<TFormValoresOPUS> valoresOPUS_;
    QPointer<TFormValoresSOGH> valoresSOGH_;
    QPointer<TFormValoresAlgoritmosGene> valoresGenetico_;
    QPointer<TFormValoresBusArmonica> valoresArmonia_;
    QPointer<TFormResultadoDiseno> resultado_;
    QPointer<TFormResultadosAlgoGeneticos> resultadosAG_;
};
