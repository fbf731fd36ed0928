/*
 * Opens a level from its pack and shared library, which are accepted only as a matching pair: the
 * library's hash must equal the one in the pack, and its entry must carry the requested number.
 * The work runs in a zero-delay timer on a new child node, which then owns both as a behaviour.
 * The level builds into a group below that node, and Node's destructor clears children before
 * behaviours.
 */
#include "platform/module_loader.h"

#include <dlfcn.h>

namespace mg {
namespace {

struct Module : Behaviour {
    Pack pack;
    std::optional<LevelLibrary> library;

    Module(const std::filesystem::path& folder, int number) {
        const std::string stem = (folder / ("level" + std::to_string(number))).string();
        pack = Pack::read(stem + ".pack");
        // The system's loader crashes on a library that was cut short, so it only sees one that is vouched
        // for.
        if (Blob::of(readFile(stem + ".so")).id != pack.module) {
            throw LoadError(stem + ".so does not belong to its pack");
        }
        library.emplace(stem + ".so");
        if (library->entry().number != number) throw LoadError(stem + ".so holds another level");
    }
};

}  // namespace

LevelLibrary::LevelLibrary(const std::filesystem::path& file)
    : handle_(dlopen(std::filesystem::absolute(file).c_str(), RTLD_NOW | RTLD_LOCAL), dlclose) {
    if (!handle_) throw LoadError(dlerror());
    entry_ = static_cast<const LevelEntry*>(dlsym(handle_.get(), "morrowgateLevel"));
    if (!entry_) throw LoadError(file.string() + " holds no level");
}

Node& loadLevel(Node& container, Device& device, int number, std::function<void(Level&)> complete,
                std::function<void(const std::string&)> failed) {
    Node& holder = container.addGroup();
    holder.after(Millis{0}, [&, number, complete = std::move(complete), failed = std::move(failed)] {
        const Module* module = nullptr;
        try {
            // When the constructor throws, nothing is attached, and the holder stays in the tree,
            // empty, until it is removed.
            module = &holder.attach<Module>(device.moduleFolder(), number);
        } catch (const LoadError& error) {
            return failed(error.what());
        }
        complete(module->library->entry().create(holder.addGroup(), module->pack, device));
    });
    return holder;
}

}  // namespace mg
