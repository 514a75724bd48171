// A vector whose elements keep their indexes when the first ones are let go:
// for what a scan makes in log order and needs only the latest of.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

template <class T> class CTailVector {
public:
    T& operator[](std::size_t index) { return m_items[index - m_nFirst]; }
    const T& operator[](std::size_t index) const { return m_items[index - m_nFirst]; }
    // One past the last index.
    std::size_t size() const { return m_nFirst + m_items.size(); }
    // The first index still kept.
    std::size_t First() const { return m_nFirst; }
    T& back() { return m_items.back(); }
    void push_back(T item) { m_items.push_back(std::move(item)); }

    // The elements before index are let go.
    void LetGoBefore(std::size_t index) {
        if (index > m_nFirst) {
            m_items.erase(m_items.begin(),
                          m_items.begin() + static_cast<std::ptrdiff_t>(index - m_nFirst));
            m_nFirst = index;
        }
    }

private:
    std::vector<T> m_items;
    std::size_t m_nFirst = 0;
};
