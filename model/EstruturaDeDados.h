// Installation database: records, tables and lookups of one logged-in project.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

#include <qcoro/qcorotask.h>

class TRio;
class TBancoDados;
class Tcentral;
class Tusuario;
class Tusercentrallocal;
class Tdispositivos;
class Tcargas;
class TcargasMonitoramento;
class Tcenas;
class Tcenascargasblocos;
class Tiavs;
class Tiavscanais;
class Tiavsirs;
class Tkeypad;
class Tkeypadkey;
class Tsenhakey;
class Tgerador;
class Ticone;

// Non-owning back reference to a parent record (or the database). It never
// keeps the parent alive and reads as null once the parent is gone.
template <class T>
class ParentRef {
public:
    ParentRef() = default;
    ParentRef(std::nullptr_t) {}
    ParentRef(const std::shared_ptr<T>& p) : w_(p) {}
    ParentRef& operator=(const std::shared_ptr<T>& p) { w_ = p; return *this; }
    ParentRef& operator=(std::nullptr_t) { w_.reset(); return *this; }
    std::shared_ptr<T> lock() const { return w_.lock(); }
    T* get() const { return w_.lock().get(); }
    T* operator->() const { return get(); }
    explicit operator bool() const { return !w_.expired(); }
    bool operator==(const ParentRef& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
private:
    std::weak_ptr<T> w_;
};

// Base of every record: the id that the cloud service gave it.
//   id > 0 stored (save = update), 0 new (save = insert), < 0 marked for deletion.
class TIdObject {
public:
    virtual ~TIdObject() = default;
    int id = 0;
    // 1 insert, 2 update, 3 delete; a negative id is made positive first.
    int synctype();
};

// Ordered list of shared records. Records dropped from a table stay alive
// while a tile or the selection still holds them.
template <class T>
class TMyList : public QList<std::shared_ptr<T>> {
public:
    using Base = QList<std::shared_ptr<T>>;
    using Base::Base;
    using Base::append;
    // Adds every item of other, in order, at the end; answers other's count.
    int append(const TMyList& other)
    {
        const int n = int(other.size());
        for (const auto& item : other)
            Base::append(item);
        return n;
    }
    int Count() const { return int(Base::size()); }
    // First index whose id equals id; -1 when none.
    int getIndexById(int id) const
    {
        for (int i = 0; i < int(Base::size()); ++i)
            if (Base::at(i) && Base::at(i)->id == id)
                return i;
        return -1;
    }
    // Removes the first occurrence of the record, if any.
    bool removeRecord(const T* rec)
    {
        for (int i = 0; i < int(Base::size()); ++i)
            if (Base::at(i).get() == rec) {
                Base::removeAt(i);
                return true;
            }
        return false;
    }
    bool containsRecord(const T* rec) const
    {
        for (const auto& item : *this)
            if (item.get() == rec)
                return true;
        return false;
    }
};

template <class T>
int indexByIntMac(const TMyList<T>& list, int mac)
{
    for (int i = 0; i < list.Count(); ++i)
        if (list.at(i) && list.at(i)->mac == mac)
            return i;
    return -1;
}

class TabelaCentral : public TMyList<Tcentral> {
public:
    int getIndexByMac(const QString& mac) const; // exact text match
};
class TabelaUsuarios : public TMyList<Tusuario> {};
class TabelaUserCentralLocal : public TMyList<Tusercentrallocal> {};
class TabelaGerador : public TMyList<Tgerador> {};
class TabelaIcones : public TMyList<Ticone> {
public:
    std::shared_ptr<Ticone> findById(int id) const;
};
class TabelaDispositivos : public TMyList<Tdispositivos> {
public:
    int getIndexByMac(int mac) const;
};
class TabelaCargas : public TMyList<Tcargas> {};
class TabelaCargasMonitor : public TMyList<TcargasMonitoramento> {};
class TabelaCenas : public TMyList<Tcenas> {};
class TabelaCenasCargasBlocos : public TMyList<Tcenascargasblocos> {};
class TabelaIAVs : public TMyList<Tiavs> {
public:
    int getIndexByMac(int mac) const;
};
class TabelaIAVsCanais : public TMyList<Tiavscanais> {};
class TabelaIAVsIRs : public TMyList<Tiavsirs> {};
class TabelaKeypads : public TMyList<Tkeypad> {};
class TabelaKeypadKeys : public TMyList<Tkeypadkey> {};
class TabelaSenhaKeys : public TMyList<Tsenhakey> {};

// Non-owning reference to the on-screen panel that shows a record.
using CarouselRef = QPointer<QObject>;

class TBancoDados {
public:
    TabelaCentral lcentrais;
    TabelaIcones licones;
    TabelaGerador lgeradores;
    TabelaUserCentralLocal lusercentrallocals;
    TabelaUsuarios lusuarios;
    CarouselRef carousel_item;
};

class Tcentral : public TIdObject {
public:
    int icones_id = 0;
    int indice = 0;
    QString mac = QStringLiteral("0");
    QString nome;
    QString versao_firmware;
    TabelaDispositivos ldispositivos;
    TabelaCenas lcenas;
    TabelaIAVs liavs;
    TabelaKeypads lkeypads;
    ParentRef<TBancoDados> bancodados_pai;
    CarouselRef carousel_item;
    // In memory only, never sent to the service.
    QString IP;
    bool ativo = false;
    bool conectado = false;
    int step = 0;
    int objetivo = 0;
    TabelaUserCentralLocal user_central_local_ref; // references; owned by the database
    QCoro::Task<int> sync(TRio& rio);
};

class Tusuario : public TIdObject {
public:
    int user_id = 0;
    QString nome;
    QString email;
    QString nomecadastro;
    QString senha;
    int administrador = 0;
    QString bairro;
    QString logradouro;
    QString numero;
    QString complemento;
    QString cidade;
    QString uf;
    QString pais;
    QString cep;
    QString telefone1;
    QString telefone2;
    ParentRef<TBancoDados> bancodados_pai;
    CarouselRef carousel_item;
    TabelaUserCentralLocal user_central_local_ref;
    QCoro::Task<int> sync(TRio& rio);
};

class Tusercentrallocal : public TIdObject {
public:
    int user_id = 0;
    int central_id = 0;
    int local_id = 0;
    ParentRef<TBancoDados> bancodados_pai;
    CarouselRef carousel_item;
    ParentRef<Tusuario> usuario_ref;
    ParentRef<Tcentral> central_ref;
    QCoro::Task<int> sync(TRio& rio);
};

class Tdispositivos : public TIdObject {
public:
    int user_central_local_id = 0;
    int icones_id = 0;
    QString nome;
    int tipo = 0;
    QString versao;
    int mac = 0;
    int reconhecido = 0;
    int monitoramento = 0;
    int animado = 0;
    TabelaCargas lcargas;
    TabelaCargasMonitor lcargasMonitoramento;
    ParentRef<Tcentral> central_pai;
    CarouselRef carousel_item;
    ParentRef<Tiavs> iav_filho;
    QCoro::Task<int> sync(TRio& rio);
};

// Fields shared by loads and measurement channels.
class TCargaBase : public TIdObject {
public:
    int dispositivos_id = 0;
    int ambientes_id = 0;
    int icones_id = 0;
    int mac = 0;
    int canal = 0;
    int tipo = 0;
    QString nome;
    int status = 0;
    QString propriedades;
    int editavel = 0;
    int animado = 0;
    ParentRef<Tdispositivos> dispositivo_pai;
    CarouselRef carousel_item;
};

class Tcargas : public TCargaBase {
public:
    QCoro::Task<int> sync(TRio& rio);
};

class TcargasMonitoramento : public TCargaBase {
public:
    QCoro::Task<int> sync(TRio& rio);
};

class Tcenas : public TIdObject {
public:
    int user_central_local_id = 0;
    int icones_id = 0;
    QString nome;
    QString descricao;
    int protegido = 0;
    int key = 0;
    TabelaCenasCargasBlocos lcenascargasblocos;
    ParentRef<Tcentral> central_pai;
    CarouselRef carousel_item;
    int agendamento = 0;
    int minuto = 254;
    int hora = 254;
    int semana = 254;
    int dia = 254;
    int mes = 254;
};

class Tcenascargasblocos : public TIdObject {
public:
    int cenas_id = 0;
    int carga_ou_canal_id = 0;
    int blocos_id = 0;
    int valor = 0;
    int subvalor = 0;
    QString valor_string;
    int ordem = 0;
    ParentRef<Tcenas> cena_pai;
    std::weak_ptr<TIdObject> carga_ou_canal_pai; // never filled by loading
    std::weak_ptr<TIdObject> bloco_pai;          // never filled by loading
    CarouselRef carousel_item;
};

class Tiavs : public TIdObject {
public:
    int user_central_local_id = 0;
    int mac = 0;
    int modelo = 0;
    QString nome;
    TabelaIAVsCanais liavscanais;
    ParentRef<Tcentral> central_pai;
    CarouselRef carousel_item;
    ParentRef<Tdispositivos> dispositivo_pai;
    QCoro::Task<int> sync(TRio& rio);
};

class Tiavscanais : public TIdObject {
public:
    int iavs_id = 0;
    int icones_id = 0;
    QString nome;
    int numero = 0;
    int quantidade = 0;
    TabelaIAVsIRs liavsirs;
    ParentRef<Tiavs> iav_pai;
    CarouselRef carousel_item;
    QCoro::Task<int> sync(TRio& rio);
};

class Tiavsirs : public TIdObject {
public:
    int iavs_canais_id = 0;
    int icones_id = 0;
    QString nome;
    QString codigo;
    int learning = 0;
    int key = 0;
    ParentRef<Tiavscanais> iav_canal_pai;
    CarouselRef carousel_item;
    QCoro::Task<int> sync(TRio& rio);
};

class Tkeypad : public TIdObject {
public:
    int user_central_local_id = 0;
    int icones_id = 0;
    QString nome;
    int mac = 0;
    int tipo = 0; // 12: access interface
    int entradas = 0;
    TabelaKeypadKeys lkeypadkeys;
    TabelaSenhaKeys lsenhakeys;
    ParentRef<Tcentral> central_pai;
    CarouselRef carousel_item;
    QCoro::Task<int> sync(TRio& rio);
};

class Tkeypadkey : public TIdObject {
public:
    int keypad_id = 0;
    int key = 0;
    int tipo = 0;
    int funcao = 0;
    int subfuncao = 0;
    ParentRef<Tkeypad> keypad_pai;
    CarouselRef carousel_item;
    QCoro::Task<int> sync(TRio& rio);
};

class Tsenhakey : public TIdObject {
public:
    int keypad_id = 0;
    int tipo = 0;
    int funcao = 0;
    int subfuncao = 0;
    ParentRef<Tkeypad> keypad_pai;
    int tamanho = 0;
    QString senha;
    QString usuario;
    int ordem = 0;
    CarouselRef carousel_item;
    QCoro::Task<int> sync(TRio& rio);
};

class Tgerador : public TIdObject {
public:
    int icones_id = 0;
    QString nome;
    int tipo = 0;
    int device = 0;
    QString versao;
    int cod = 0;
    int out_qtd = 0, out_tipo = 0, out_edit = 0, out_icon = 0;
    int mon_qtd = 0, mon_tipo = 0, mon_edit = 0, mon_icon = 0;
    int in_qtd = 0, in_tipo = 0, in_edit = 0, in_icon = 0;
    ParentRef<TBancoDados> bancodados_pai;
    CarouselRef carousel_item;
    QCoro::Task<int> sync(TRio& rio); // catalogue: read-only, answers 0
};

class Ticone : public TIdObject {
public:
    QString nome;
    QString arquivo;
    int cena = 0;
    int dispositivos = 0;
    int controle = 0;
    int monitoramento = 0;
    int ambiente = 0;
    int botao_controle = 0;
    int keypad = 0;
    int carga = 0;
    int cortina = 0;
    int central = 0;
    int animado = 0;
    ParentRef<TBancoDados> bancodados_pai;
    CarouselRef carousel_item;
    QCoro::Task<int> sync(TRio& rio); // catalogue: read-only, answers 0
};

// One icon offered by an item panel.
class TImageItem {
public:
    int ID = 0;         // Ticone id
    int ImageIndex = 0; // position of the icon in TBancoDados::licones
    QString Name;
    int Animated = 0;
    QString Arquivo;
};

class TImageListIcon : public QList<std::shared_ptr<TImageItem>> {
public:
    bool Cicle = false; // stepping past an end wraps round
    // Index of the first item whose ID equals id; 0 when none.
    int getIndexById(int id) const;
    int Count() const { return int(size()); }
};

// Carousel options.
class TObjetos {
public:
    bool Button = false;
    bool Edit = false;
    bool Panel = false;
};
