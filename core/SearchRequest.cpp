/*
 * Builds the browser request for one search from a tab's engine. The address always gets the
 * encoded keywords in place of TEST. A POST engine also gets a body built the same way and then
 * turned into bytes in the engine's encoding.
 */
#include "core/SearchRequest.h"

#include "core/AppError.h"
#include "core/InputEncoding.h"
#include "core/SearchAddress.h"

#include <QCoreApplication>

namespace sorvanta {

SearchRequest buildSearchRequest(const TabEntry& engine, const QString& keywords)
{
    const std::optional<QString>& post = engine.form.post;
    // A present but empty POST body is refused before anything is built; GET engines have no post
    // and skip this check.
    if (post && post->isEmpty()) {
        throw AppError(QCoreApplication::translate("SearchRequest",
                                                   "The tab \"%1\" sends its searches as POST but has no body to "
                                                   "send. Give it one in Edit Tab, for example q=TEST.")
                           .arg(engine.caption));
    }
    SearchRequest request{BuildSearchAddress(engine.address, keywords, engine.form.encoding)};
    // The body takes the keywords as the address does: a form's fields are encoded alike.
    if (post) {
        const QString body = BuildSearchAddress(*post, keywords, engine.form.encoding);
        request.formBody = encodeInEncoding(body, engine.form.encoding);
    }
    return request;
}

}  // namespace sorvanta
