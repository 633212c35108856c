#include "interfaz/controles/UtilidadesInterfaz.h"

#include <QCheckBox>
#include <QListWidget>
#include <QSignalBlocker>
#include <algorithm>

#include "interfaz/controles/ValoresCelda.h"
#include "logica/utilidades/ListaGenerica.h"

namespace {

bool AlgunoEnEstado(const QListWidget& lista, Qt::CheckState estado) {
    for (int i = 0; i < lista.count(); ++i)
        if (lista.item(i)->checkState() == estado) return true;
    return false;
}

void MarcarEnEstado(QListWidget& lista, Qt::CheckState estado) {
    const QSignalBlocker bloqueo(lista);
    for (int i = 0; i < lista.count(); ++i) lista.item(i)->setCheckState(estado);
}

QListWidgetItem* AgregarEntrada(QListWidget& lista, const std::string& texto) {
    auto* entrada = new QListWidgetItem(QString::fromStdString(texto));
    entrada->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    entrada->setCheckState(Qt::Unchecked);
    lista.addItem(entrada);
    return entrada;
}

int Longitud(const std::string& texto) { return static_cast<int>(QString::fromStdString(texto).size()); }

std::vector<std::string> IDsDe(TListaGenerica& items) {
    std::vector<std::string> ids;
    for (items.First(); !items.Eof(); items.Next()) ids.push_back(items.GetActual()->GetID());
    return ids;
}

}  // namespace

std::vector<std::string> TUtilidadesInterfaz::GetMarcados(const QListWidget& lista) {
    std::vector<std::string> marcados;
    for (int i = 0; i < lista.count(); ++i)
        if (lista.item(i)->checkState() == Qt::Checked) marcados.push_back(lista.item(i)->text().toStdString());
    return marcados;
}

bool TUtilidadesInterfaz::TodosMarcados(const QListWidget& lista) { return !AlgunoEnEstado(lista, Qt::Unchecked); }

bool TUtilidadesInterfaz::NingunoMarcado(const QListWidget& lista) { return !AlgunoEnEstado(lista, Qt::Checked); }

void TUtilidadesInterfaz::MarcarTodos(QListWidget& lista) { MarcarEnEstado(lista, Qt::Checked); }

void TUtilidadesInterfaz::DesmarcarTodos(QListWidget& lista) { MarcarEnEstado(lista, Qt::Unchecked); }

void TUtilidadesInterfaz::ActualizarChecksTodosNinguno(const QListWidget& lista, QCheckBox& todos, QCheckBox& ninguno) {
    const bool todosMarcados = TodosMarcados(lista);
    todos.setChecked(todosMarcados);
    ninguno.setChecked(!todosMarcados && NingunoMarcado(lista));
}

void TUtilidadesInterfaz::LlenarCheckListStrings(QListWidget& lista, const std::vector<std::string>& textos) {
    AgregarACheckList(lista, textos);
}

void TUtilidadesInterfaz::LlenarCheckListLista(QListWidget& lista, TListaGenerica& items) {
    for (items.First(); !items.Eof(); items.Next()) {
        TItem* item = items.GetActual();
        AgregarEntrada(lista, item->GetID())->setData(Qt::UserRole, QVariant::fromValue(static_cast<void*>(item)));
    }
}

int TUtilidadesInterfaz::AgregarACheckList(QListWidget& lista, const std::vector<std::string>& textos) {
    int mayor = -1;
    for (const std::string& texto : textos) {
        AgregarEntrada(lista, texto);
        mayor = std::max(mayor, Longitud(texto));
    }
    return mayor;
}

int TUtilidadesInterfaz::AgregarIDsCheckList(QListWidget& lista, TListaGenerica& items) {
    return AgregarACheckList(lista, IDsDe(items));
}

int TUtilidadesInterfaz::GetIndiceEnY(const QListWidget& lista, int /*x*/, int y) {
    if (lista.count() == 0) return -1;
    return IndiceEnY(y, lista.sizeHintForRow(0), lista.count());
}

TItem* TUtilidadesInterfaz::GetObjeto(const QListWidgetItem& entrada) {
    return static_cast<TItem*>(entrada.data(Qt::UserRole).value<void*>());
}
