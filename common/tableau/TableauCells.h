// The store of one kind of value of a CTableau. Rows are kept in a vector from the first
// row on, each row a dense run of values from its first column on; the cells of a row
// that lie apart from its run are kept in ascending columns beside it, and cells of far
// rows (or ones that would have to move many others) in a hash. A slot of a run that was
// never set holds the kind's default, so a read cannot tell it from a missing cell.
#pragma once

#include <QHash>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

namespace tableau {

// A cell's text in 16 bytes. Tables of millions of cells hold mostly short texts (numbers,
// codes, placeholders): up to 15 Latin-1 characters are kept in place; a longer or wider
// text is kept in a QString of its own (which shares its characters with the text set).
// A slot that was never set holds a null text; an empty text is kept as one.
class CellText {
public:
    CellText() noexcept { m_bytes[kTag] = kNull; }
    explicit CellText(const QString& text)
    {
        const qsizetype size = text.size();
        if (text.isNull()) {
            m_bytes[kTag] = kNull;
            return;
        }
        if (size <= kInline) {
            const QChar* chars = text.constData();
            bool narrow = true;
            for (qsizetype i = 0; i < size && narrow; ++i)
                narrow = chars[i].unicode() < 0x100;
            if (narrow) {
                for (qsizetype i = 0; i < size; ++i)
                    m_bytes[i] = char(chars[i].unicode());
                m_bytes[kTag] = char(size);
                return;
            }
        }
        Box(new QString(text));
    }
    CellText(const CellText& other) : CellText() { *this = other; }
    CellText(CellText&& other) noexcept
    {
        std::memcpy(m_bytes, other.m_bytes, sizeof m_bytes);
        other.m_bytes[kTag] = kNull;
    }
    CellText& operator=(const CellText& other)
    {
        if (this != &other) {
            if (other.IsBoxed()) {
                QString* copy = new QString(*other.Boxed());
                Release();
                Box(copy);
            } else {
                Release();
                std::memcpy(m_bytes, other.m_bytes, sizeof m_bytes);
            }
        }
        return *this;
    }
    CellText& operator=(CellText&& other) noexcept
    {
        if (this != &other) {
            Release();
            std::memcpy(m_bytes, other.m_bytes, sizeof m_bytes);
            other.m_bytes[kTag] = kNull;
        }
        return *this;
    }
    ~CellText() { Release(); }

    bool IsNull() const { return m_bytes[kTag] == kNull; }

    QString ToString() const
    {
        if (IsNull())
            return QString();
        if (IsBoxed())
            return *Boxed();
        return QString::fromLatin1(m_bytes, qsizetype(m_bytes[kTag]));
    }

    // The text equals this one, character for character (a null text equals none).
    bool Equals(const QString& text) const
    {
        if (IsNull())
            return false;
        if (IsBoxed())
            return *Boxed() == text;
        return text == QLatin1StringView(m_bytes, qsizetype(m_bytes[kTag]));
    }

private:
    static constexpr int kTag = 15;        // the last byte: the length, or one of the marks
    static constexpr int kInline = 15;
    static constexpr char kNull = char(0x7F);
    static constexpr char kBoxed = char(0x7E);

    bool IsBoxed() const { return m_bytes[kTag] == kBoxed; }
    QString* Boxed() const
    {
        QString* text;
        std::memcpy(&text, m_bytes, sizeof text);
        return text;
    }
    void Box(QString* text)
    {
        std::memcpy(m_bytes, &text, sizeof text);
        m_bytes[kTag] = kBoxed;
    }
    void Release()
    {
        if (IsBoxed())
            delete Boxed();
        m_bytes[kTag] = kNull;
    }

    alignas(8) char m_bytes[16];
};
static_assert(sizeof(CellText) == 16);

// A value that a cell holding nothing reads as well: a null text, not an empty one; a
// double of the same sign.
template <class T>
bool SameAsDefault(const T& value, const T& fallback)
{
    return value == fallback;
}
inline bool SameAsDefault(const QString& value, const QString& fallback)
{
    return value.isNull() && fallback.isNull();
}
inline bool SameAsDefault(const double& value, const double& fallback)
{
    return value == fallback && std::signbit(value) == std::signbit(fallback);
}
inline bool SameAsDefault(const CellText& value, const CellText& fallback)
{
    return value.IsNull() && fallback.IsNull();
}

template <class T>
class CellLayer {
public:
    explicit CellLayer(T fallback = T()) : m_default(std::move(fallback)) {}

    const T* Find(int row, int column) const
    {
        if (const Run* run = RunOf(row)) {
            const qint64 c = qint64(column) - run->first;
            if (c >= 0 && c < run->size)
                return &run->values[c];
        }
        if (!m_sparse.isEmpty()) {
            const auto it = m_sparse.constFind(row);
            if (it != m_sparse.constEnd()) {
                const auto at = std::lower_bound(it->columns.begin(), it->columns.end(), column);
                if (at != it->columns.end() && *at == column)
                    return &it->values[size_t(at - it->columns.begin())];
            }
        }
        if (m_far.isEmpty())
            return nullptr;
        const auto it = m_far.constFind(Key(row, column));
        return it == m_far.constEnd() ? nullptr : &*it;
    }

    // Sets the value; a default for a cell that holds nothing stores nothing.
    void Set(int row, int column, T value)
    {
        if (SameAsDefault(value, m_default)) {
            if (T* slot = const_cast<T*>(Find(row, column)))
                *slot = std::move(value);
            return;
        }
        At(row, column) = std::move(value);
    }

    void Clear()
    {
        std::vector<Run>().swap(m_runs);
        m_firstRow = 0;
        m_sparse = QHash<int, Sparse>();
        m_far = QHash<quint64, T>();
    }

private:
    // The dense run of a row: values of the columns first ... first + size - 1.
    struct Run {
        std::unique_ptr<T[]> values;
        int first = 0;
        int size = 0;
        int capacity = 0;
    };
    // The cells of a row beside its run, in ascending columns.
    struct Sparse {
        std::vector<int> columns;
        std::vector<T> values;
    };

    // Rows the row vector may gain for one cell beyond its own size.
    static constexpr qint64 kRowSlack = 16;
    // Empty columns a run may take in to reach a cell next to it.
    static constexpr qint64 kGap = 3;
    // Cells a sparse row moves at most to take in a cell; beyond, the cell is a far one.
    static constexpr qint64 kMoves = 64;
    // The most room a new run takes from the row above it.
    static constexpr int kRoomOfAbove = 64;

    static quint64 Key(int row, int column) { return (quint64(quint32(row)) << 32) | quint32(column); }

    const Run* RunOf(int row) const
    {
        const qint64 r = qint64(row) - m_firstRow;
        return r >= 0 && r < qint64(m_runs.size()) ? &m_runs[size_t(r)] : nullptr;
    }

    T& At(int row, int column)
    {
        if (const T* slot = Find(row, column))
            return const_cast<T&>(*slot);
        Run* run = RowForSet(row);
        if (!run)
            return m_far[Key(row, column)];
        if (Widen(*run, row, column))
            return run->values[qint64(column) - run->first];
        Sparse& sparse = m_sparse[row];
        const auto at = std::lower_bound(sparse.columns.begin(), sparse.columns.end(), column);
        const qint64 index = at - sparse.columns.begin();
        if (qint64(sparse.columns.size()) - index > kMoves)
            return m_far[Key(row, column)];
        sparse.columns.insert(at, column);
        return *sparse.values.insert(sparse.values.begin() + index, m_default);
    }

    // The run of the row, the row vector widened to it where that stays dense.
    Run* RowForSet(int row)
    {
        if (m_runs.empty()) {
            m_firstRow = row;
            m_runs.resize(1);
            return &m_runs[0];
        }
        const qint64 size = qint64(m_runs.size());
        const qint64 r = qint64(row) - m_firstRow;
        if (r >= 0 && r < size)
            return &m_runs[size_t(r)];
        if (r >= size) {
            if (r - size > std::max(kRowSlack, size))
                return nullptr;
            m_runs.resize(size_t(r + 1));
            return &m_runs[size_t(r)];
        }
        if (-r > std::max(kRowSlack, size))
            return nullptr;
        // Rows put before the first: room for as many again, so a descending fill is linear.
        const qint64 front = std::min<qint64>(std::max(-r, std::min(size, qint64(1) << 20)),
                                              qint64(m_firstRow) - qint64(INT32_MIN));
        if (front < -r)
            return nullptr;
        std::vector<Run> runs(size_t(size + front));
        std::move(m_runs.begin(), m_runs.end(), runs.begin() + front);
        m_runs.swap(runs);
        m_firstRow = int(m_firstRow - front);
        return &m_runs[size_t(qint64(row) - m_firstRow)];
    }

    // Widens the run to the column when it lies next to it; false when the cell is kept
    // beside the run.
    bool Widen(Run& run, int row, int column)
    {
        if (run.size == 0) {
            // A row begun where the row above begins is given that row's room: dense rows
            // of equal width then fill without growing.
            const Run* above = row > INT32_MIN ? RunOf(row - 1) : nullptr;
            const int capacity =
                above && above->first == column ? std::clamp(above->size, 1, kRoomOfAbove) : 1;
            run.values.reset(new T[size_t(capacity)]);
            std::fill_n(run.values.get(), size_t(capacity), m_default);
            run.first = column;
            run.size = 1;
            run.capacity = capacity;
            Take(run, row, column, column);
            return true;
        }
        const qint64 last = qint64(run.first) + run.size - 1;
        if (column < run.first - kGap - 1 || column > last + kGap + 1)
            return false;
        const qint64 low = std::min<qint64>(run.first, column);
        const qint64 high = std::max<qint64>(last, column);
        const qint64 span = high - low + 1;
        const qint64 shift = run.first - low;
        if (span > run.capacity || shift > 0) {
            qint64 capacity = run.capacity;
            if (span > run.capacity) {
                // A row growing as the row above it began grows to that row's width at most:
                // dense rows of equal width then end without room to spare.
                capacity = run.capacity + run.capacity / 2 + 1;
                const Run* above = row > INT32_MIN ? RunOf(row - 1) : nullptr;
                if (above && above->first == low && above->size >= span)
                    capacity = std::min<qint64>(capacity, above->size);
                capacity = std::max(capacity, span);
            }
            std::unique_ptr<T[]> values(new T[size_t(capacity)]);
            std::fill_n(values.get(), size_t(capacity), m_default);
            std::move(run.values.get(), run.values.get() + run.size, values.get() + shift);
            run.values = std::move(values);
            run.capacity = int(capacity);
        }
        const int oldFirst = run.first;
        run.first = int(low);
        run.size = int(span);
        if (low < oldFirst)
            Take(run, row, int(low), oldFirst - 1);
        if (high > last)
            Take(run, row, int(last + 1), int(high));
        return true;
    }

    // Moves the cells of the row in the columns from ... to that were kept beside the run
    // into it.
    void Take(Run& run, int row, int from, int to)
    {
        if (!m_sparse.isEmpty()) {
            const auto it = m_sparse.find(row);
            if (it != m_sparse.end()) {
                auto at = std::lower_bound(it->columns.begin(), it->columns.end(), from);
                const auto begin = at;
                for (; at != it->columns.end() && *at <= to; ++at)
                    run.values[qint64(*at) - run.first] = std::move(it->values[size_t(at - it->columns.begin())]);
                const auto b = begin - it->columns.begin();
                const auto e = at - it->columns.begin();
                it->values.erase(it->values.begin() + b, it->values.begin() + e);
                it->columns.erase(begin, at);
                if (it->columns.empty())
                    m_sparse.erase(it);
            }
        }
        if (m_far.isEmpty())
            return;
        for (qint64 c = from; c <= to; ++c) {
            const auto it = m_far.find(Key(row, int(c)));
            if (it != m_far.end()) {
                run.values[c - run.first] = std::move(*it);
                m_far.erase(it);
            }
        }
    }

    std::vector<Run> m_runs;
    int m_firstRow = 0;
    QHash<int, Sparse> m_sparse;
    QHash<quint64, T> m_far;
    T m_default;
};

} // namespace tableau
