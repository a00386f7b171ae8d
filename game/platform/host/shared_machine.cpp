/*
 * A memfd holds the machine and a socket pair serves as the bell. The creating process passes the
 * descriptor numbers on in an environment variable, and a child that finds them maps the same
 * memory instead of creating its own. Holding the owner's end of the bell is what marks a process
 * as the owner.
 */
#include "game/platform/host/shared_machine.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/stat.h>

#include <array>
#include <cstdlib>
#include <sstream>
#include <stdexcept>

namespace trumlix {
namespace {

constexpr const char* VARIABLE = "TRUMLIX_MACHINE";

}  // namespace

SharedMachine SharedMachine::InheritOrCreate() {
    const char* descriptors = std::getenv(VARIABLE);
    return descriptors != nullptr ? Inherit(descriptors) : Create();
}

SharedMachine SharedMachine::Create() {
    // Without a close-on-exec flag the descriptor stays open, under the same number, in a started
    // child.
    Descriptor memory(Checked(memfd_create("trumlix-machine", 0), "memfd_create"));
    // A new memfd is empty, and touching a mapping beyond its end raises SIGBUS.
    Checked(ftruncate(memory.Number(), sizeof(Machine)), "ftruncate");
    std::array<int, 2> bells{};
    Checked(socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0, bells.data()), "socketpair");
    SharedMachine shared(std::move(memory), Descriptor(bells[0]), Descriptor(bells[1]));
    // If a child also held this end, the bell would not hang up when the owner dies.
    Checked(fcntl(shared.ownersBell_.Number(), F_SETFD, FD_CLOEXEC), "fcntl");
    // Only the creator constructs the machine; doing it in Inherit would wipe the running state.
    std::construct_at(shared.machine_.get());
    return shared;
}

SharedMachine SharedMachine::Inherit(const std::string& descriptors) {
    int memory = -1;
    int bell = -1;
    struct stat status {};
    if (!(std::istringstream(descriptors) >> memory >> bell) || fstat(memory, &status) != 0 ||
        status.st_size != sizeof(Machine)) {
        throw std::runtime_error(std::string(VARIABLE) + " gehört zu keinem laufenden Spiel");
    }
    return SharedMachine(Descriptor(memory), Descriptor(bell), Descriptor());
}

SharedMachine::SharedMachine(Descriptor memory, Descriptor childsBell, Descriptor ownersBell)
    : memory_(std::move(memory)),
      childsBell_(std::move(childsBell)),
      ownersBell_(std::move(ownersBell)) {
    void* address =
        mmap(nullptr, sizeof(Machine), PROT_READ | PROT_WRITE, MAP_SHARED, memory_.Number(), 0);
    // The check precedes the reset, so the unmapper never gets MAP_FAILED.
    Checked(address == MAP_FAILED ? -1 : 0, "mmap");
    machine_.reset(static_cast<Machine*>(address));
}

std::string SharedMachine::EnvironmentEntry() const {
    // With memory on 3 and the bell on 4 this gives "TRUMLIX_MACHINE=3 4", the order in which
    // Inherit reads them.
    return std::string(VARIABLE) + '=' + std::to_string(memory_.Number()) + ' ' +
           std::to_string(childsBell_.Number());
}

void SharedMachine::Ring() const {
    // This fails only when enough rings are waiting already, or nobody is left to hear them.
    send(Doorbell(), "!", 1, MSG_NOSIGNAL);
}

void SharedMachine::Answer() const {
    // One call takes up to 1024 waiting rings, so a burst is answered at once.
    std::array<char, 1024> rings{};
    recv(Doorbell(), rings.data(), rings.size(), 0);
}

void SharedMachine::Unmapper::operator()(Machine* machine) const {
    munmap(machine, sizeof(Machine));
}

}  // namespace trumlix
