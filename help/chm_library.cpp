/*
 * Lists and extracts the files inside a compiled help file through libmspack, which does its
 * input, output and memory work through callbacks supplied here. Open has the library parse the
 * directory from a QIODevice and keeps the result as two lists with a shared index; Extract takes
 * that index and collects the content in memory. Input passes through Read, which lays the mends
 * over the bytes, so the device itself stays unchanged. The device must outlive the object, since
 * every extraction goes through it again.
 */
#include "chm_library.h"

#include <QIODevice>
#include <cstdlib>
#include <cstring>
#include <mspack.h>

namespace kromvi {
namespace {

// The library leaves what a file handle holds to the program that supplies its file access; it
// only passes the pointer back.
struct Handle {
    enum class Kind { Input, Output } kind;
    mspack_system* system = nullptr;
    // Next byte to read for an input handle; for an output handle, the bytes written so far.
    qint64 position = 0;
};

Handle* HandleOf(mspack_file* file) {
    return reinterpret_cast<Handle*>(file);
}

// The only two names the library's file access knows; it opens no other.
constexpr char InputName[] = "kromvi:help-file";
constexpr char OutputName[] = "kromvi:extracted";

} // namespace

// Deriving from the library's callback table lets the pointer it hands back be cast to this state.
// The callbacks are static because C function pointers carry no object.
struct ChmLibrary::System : mspack_system {
    QIODevice* input = nullptr;
    QByteArray* output = nullptr; // where the file being extracted goes
    // Set by Extract to the entry's listed length, so the output cannot grow past it.
    quint64 outputLimit = 0;
    QList<ChmLibrary::Mend> mends; // shown in place of what the file holds
    mschm_decompressor* decompressor = nullptr;
    mschmd_header* header = nullptr;

    System() : mspack_system{} {
        open = &Open;
        close = &Close;
        read = &Read;
        write = &Write;
        seek = &Seek;
        tell = &Tell;
        message = &Message;
        alloc = &Alloc;
        free = &Free;
        copy = &Copy;
        null_ptr = nullptr;
    }

    // Read, Write and Seek get only the file handle, so the handle carries the system.
    static System& Of(Handle* handle) { return *static_cast<System*>(handle->system); }

    // Output can be opened only while Extract has lent a buffer.
    static mspack_file* Open(mspack_system* self, const char* filename, int mode) {
        auto* system = static_cast<System*>(self);
        Handle::Kind kind{};
        if (mode == MSPACK_SYS_OPEN_READ && std::strcmp(filename, InputName) == 0 && system->input)
            kind = Handle::Kind::Input;
        else if (mode == MSPACK_SYS_OPEN_WRITE && std::strcmp(filename, OutputName) == 0 &&
                 system->output)
            kind = Handle::Kind::Output;
        else
            return nullptr;
        return reinterpret_cast<mspack_file*>(new Handle{kind, self, 0});
    }
    static void Close(mspack_file* file) { delete HandleOf(file); }

    static int Read(mspack_file* opened, void* buffer, int bytes) {
        Handle* file = HandleOf(opened);
        System& system = Of(file);
        if (file->kind != Handle::Kind::Input || bytes < 0)
            return -1;
        // Each handle keeps its own position: the library may hold several at once.
        if (!system.input->seek(file->position))
            return -1;
        const qint64 read = system.input->read(static_cast<char*>(buffer), bytes);
        if (read < 0)
            return -1;
        // A read of 16 bytes at 0x20 with a 16-byte mend at 0x28 gives from 0x28 and to 0x30:
        // buffer bytes 8 to 15 are replaced, and the next read takes up the rest. Without overlap
        // the loop does not run.
        for (const ChmLibrary::Mend& mend : std::as_const(system.mends)) {
            // The part of the mended bytes that this read covers.
            const qint64 from = qMax(file->position, mend.at);
            const qint64 to = qMin(file->position + read, mend.at + mend.bytes.size());
            for (qint64 at = from; at < to; ++at)
                static_cast<char*>(buffer)[at - file->position] = mend.bytes[at - mend.at];
        }
        // Moved only now, because the mend ranges above count from where the read began.
        file->position += read;
        return static_cast<int>(read);
    }
    // The output never exceeds the limit, so the unsigned subtraction cannot wrap: with a limit of
    // 10 and 8 bytes held, a write of 3 is refused whole.
    static int Write(mspack_file* opened, void* buffer, int bytes) {
        Handle* file = HandleOf(opened);
        System& system = Of(file);
        if (file->kind != Handle::Kind::Output || bytes < 0 ||
            static_cast<quint64>(bytes) > system.outputLimit - quint64(system.output->size()))
            return -1;
        system.output->append(static_cast<const char*>(buffer), bytes);
        file->position += bytes;
        return bytes;
    }
    static int Seek(mspack_file* opened, off_t offset, int mode) {
        Handle* file = HandleOf(opened);
        System& system = Of(file);
        if (file->kind != Handle::Kind::Input)
            return -1;
        const qint64 size = system.input->size();
        qint64 base = 0;
        switch (mode) {
        case MSPACK_SYS_SEEK_START:
            break;
        case MSPACK_SYS_SEEK_CUR:
            base = file->position;
            break;
        case MSPACK_SYS_SEEK_END:
            base = size;
            break;
        default:
            return -1;
        }
        // Nothing the library reads lies outside the file.
        if (offset < -base || offset > size - base)
            return -1;
        file->position = base + offset;
        return 0;
    }
    static off_t Tell(mspack_file* file) { return static_cast<off_t>(HandleOf(file)->position); }
    static void Message(mspack_file*, const char*, ...) {}
    // A request for zero bytes still gets one, so a null result means only that memory ran out.
    static void* Alloc(mspack_system*, size_t bytes) { return std::calloc(1, bytes ? bytes : 1); }
    static void Free(void* pointer) { std::free(pointer); }
    // The library passes the source first, memcpy takes it second.
    static void Copy(void* from, void* to, size_t bytes) { std::memcpy(to, from, bytes); }
};

std::unique_ptr<ChmLibrary> ChmLibrary::Open(QIODevice& device, const QList<Mend>& mends) {
    // The self-test fails when the library was built with another size of off_t than this program.
    int selfTest = MSPACK_ERR_OK;
    MSPACK_SYS_SELFTEST(selfTest);
    if (selfTest != MSPACK_ERR_OK || !device.isOpen() || !device.isReadable() ||
        device.isSequential())
        return nullptr;
    auto system = std::make_unique<System>();
    system->input = &device;
    system->mends = mends;
    system->decompressor = mspack_create_chm_decompressor(system.get());
    if (!system->decompressor)
        return nullptr;
    // From here on the destructor cleans up on each early return.
    std::unique_ptr<ChmLibrary> library(new ChmLibrary(std::move(system)));
    System& s = *library->system_;
    s.header = s.decompressor->open(s.decompressor, InputName);
    if (!s.header)
        return nullptr;
    for (mschmd_file* list : {s.header->files, s.header->sysfiles}) {
        for (mschmd_file* file = list; file; file = file->next) {
            // A negative value would turn into a huge one in the unsigned casts below.
            if (!file->filename || !file->section || file->offset < 0 || file->length < 0)
                return nullptr;
            library->entries_.append({QByteArray(file->filename), file->section->id,
                                      static_cast<quint64>(file->offset),
                                      static_cast<quint64>(file->length)});
            // These pointers belong to the header and hold until it is closed.
            library->files_.append(file);
        }
    }
    return library;
}

ChmLibrary::ChmLibrary(std::unique_ptr<System> system) : system_(std::move(system)) {}

// The header must be closed before its decompressor goes; system_ is freed after this body, so the
// callbacks still work during both calls.
ChmLibrary::~ChmLibrary() {
    if (system_->header)
        system_->decompressor->close(system_->decompressor, system_->header);
    mspack_destroy_chm_decompressor(system_->decompressor);
}

// Although const, this changes the shared System, so calls on one object must not overlap. The
// limit is tested before any memory is reserved.
std::optional<QByteArray> ChmLibrary::Extract(qsizetype index, quint64 limit) const {
    if (index < 0 || index >= entries_.size() || entries_[index].length > limit)
        return std::nullopt;
    const quint64 length = entries_[index].length;
    QByteArray content;
    content.reserve(static_cast<qsizetype>(length));
    system_->output = &content;
    system_->outputLimit = length;
    const int status = system_->decompressor->extract(
        system_->decompressor, static_cast<mschmd_file*>(files_[index]), OutputName);
    system_->output = nullptr;
    // Output shorter than the listed length counts as failure even when the library reports
    // success.
    if (status != MSPACK_ERR_OK || static_cast<quint64>(content.size()) != length)
        return std::nullopt;
    return content;
}

} // namespace kromvi
