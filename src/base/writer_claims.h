#pragma once

#include <QString>

#include <mutex>

namespace oq {

// A file that one of the program's writers holds open: a take being recorded, a take being
// copied out and deleted. Whatever replaces a file by renaming over it asks first, so no writer
// is left writing into a file that is no longer there. A claim lasts as long as the object.
class WriterClaim {
  public:
    WriterClaim() = default;
    explicit WriterClaim(const QString& path);
    WriterClaim(WriterClaim&& other) noexcept;
    WriterClaim& operator=(WriterClaim&& other) noexcept;
    ~WriterClaim() { release(); }

    void release();

    // Holds the claims still while the caller replaces `path`, so no writer claims it meanwhile;
    // a lock that owns nothing when a writer holds it already.
    static std::unique_lock<std::mutex> lockUnclaimed(const QString& path);

  private:
    QString path_;
};

}  // namespace oq
